// The last step of every method: the actions that share the greatest score.
#pragma once

#include "platform/Panel.h"
#include "platform/StringGrid.h"

// The scores stand in column 1, beside the actions' labels. The result gets the label and the score
// of each best action below its header row, which is left as it is, and is shown from its top.
void ListBestActions(const TStringGrid& scores, TStringGrid& result);

// Says which of the two holds for the result, or nothing if it lists no action.
void AnnounceResult(const TStringGrid& result, TPanel& status, const std::string& oneAction,
                    const std::string& severalActions);
