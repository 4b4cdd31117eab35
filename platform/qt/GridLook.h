#pragma once

#include <QTableView>

// Gives a table its cell sizes, its scroll bars and the painting of its values, labels and corner.
// The table must have its model; the corner shows that model's header number -1.
void ApplyGridLook(QTableView& table);
