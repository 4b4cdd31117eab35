/*
 * Copies the rows whose score ties with the greatest one into a result grid, whose row count later
 * tells the announcement how many there are. The greatest is found by number, but ties are decided
 * on the text, so scores that are written alike count as equal.
 */
#include "common/BestActions.h"

#include "common/ArgExtremum.h"
#include "common/NumberText.h"

void ListBestActions(const TStringGrid& scores, TStringGrid& result) {
    const std::string& best = scores.Cell(1, ArgMaxDownColumn(scores, 1));
    int listed = 0;
    for (int row = 1; row < scores.RowCount(); ++row) {
        // In a matrix without value columns no action has a score.
        if (best.empty() || !Tied(scores.Cell(1, row), best))
            continue;
        ++listed;
        result.SetCell(0, listed, scores.Cell(0, row));
        result.SetCell(1, listed, scores.Cell(1, row));
    }
    result.SetColCount(2);
    // One row more than listed, for the header; AnnounceResult takes it off again.
    result.SetRowCount(listed + 1);
    result.MoveToTop();
}

void AnnounceResult(const TStringGrid& result, TPanel& status, const std::string& oneAction,
                    const std::string& severalActions) {
    const int listed = result.RowCount() - 1;
    if (listed == 0)
        status.SetCaption("");
    else
        status.SetCaption(listed == 1 ? oneAction : severalActions);
}
