/*
 * Moves a matrix between grid and document through plain section values: reading builds a section
 * that FillGrid puts into the controls, and saving takes one with SectionOf and turns it into
 * text. Cells go column by column throughout, so the loops of SectionOf and FillGrid must keep the
 * same nesting, or saved matrices would come back transposed.
 */
#include "common/Document.h"

#include <algorithm>

namespace {

constexpr const char* Magic = "QEN";
constexpr int LargestGridCount = 256;

int ReadGridCount(LineReader& reader) {
    const int count = reader.ReadInteger();
    // With at most 256 each way, a grid has no more than 65,536 cells and the product of the
    // counts cannot overflow. Zero and negative counts become 1.
    if (count > LargestGridCount)
        throw NotADocument();
    return std::max(count, 1);
}

std::string Line(const std::string& text) {
    return text + "\r\n";
}

std::string Line(int number) {
    return Line(std::to_string(number));
}

} // namespace

GridSection ReadGridSection(LineReader& reader) {
    GridSection section;
    section.colCount = ReadGridCount(reader);
    section.rowCount = ReadGridCount(reader);
    // Past the end of the file ReadLine gives empty text, so a document that is cut short still
    // yields a cell for every position.
    for (int cell = 0; cell < section.colCount * section.rowCount; ++cell)
        section.cells.push_back(reader.ReadLine());
    return section;
}

MatrixSection ReadMatrixSection(LineReader& reader) {
    if (reader.ReadLine() != Magic)
        throw NotADocument();
    MatrixSection section;
    section.actions = reader.ReadInteger();
    section.states = reader.ReadInteger();
    section.grid = ReadGridSection(reader);
    return section;
}

std::string ToText(const GridSection& section) {
    std::string text = Line(section.colCount) + Line(section.rowCount);
    for (const std::string& cell : section.cells)
        text += Line(cell);
    return text;
}

std::string ToText(const MatrixSection& section) {
    return Line(Magic) + Line(section.actions) + Line(section.states) + ToText(section.grid);
}

GridSection SectionOf(const TStringGrid& grid) {
    GridSection section{grid.ColCount(), grid.RowCount(), {}};
    for (int col = 0; col < section.colCount; ++col)
        for (int row = 0; row < section.rowCount; ++row)
            section.cells.push_back(grid.Cell(col, row));
    return section;
}

void FillGrid(TStringGrid& grid, const GridSection& section) {
    grid.SetColCount(section.colCount);
    grid.SetRowCount(section.rowCount);
    // The iterator is not checked against the end: the section must hold colCount times rowCount
    // cells, as both functions that build one ensure.
    auto cell = section.cells.begin();
    for (int col = 0; col < section.colCount; ++col)
        for (int row = 0; row < section.rowCount; ++row)
            grid.SetCell(col, row, *cell++);
}
