// The .qen format, one item a line, each line ended by CR LF:
//
//     QEN
//     the number of actions
//     the number of states
//     the matrix grid: its column count, its row count, then every cell, column by column
//
// Reading gives values and touches no control, so that a bad file changes nothing.
#pragma once

#include "common/LineReader.h"
#include "platform/StringGrid.h"

#include <vector>

// The file is not one of ours: its first line is wrong, or a grid in it is absurdly large.
class NotADocument : public std::runtime_error {
public:
    NotADocument() : std::runtime_error("Izabrani fajl nije kreiran u ovom programu") {}
};

struct GridSection {
    int colCount = 0;
    int rowCount = 0;
    std::vector<std::string> cells; // Column by column.
};

struct MatrixSection {
    int actions = 0;
    int states = 0;
    GridSection grid;
};

GridSection ReadGridSection(LineReader& reader);
MatrixSection ReadMatrixSection(LineReader& reader);

std::string ToText(const GridSection& section);
std::string ToText(const MatrixSection& section);

GridSection SectionOf(const TStringGrid& grid);
void FillGrid(TStringGrid& grid, const GridSection& section);
