#pragma once
// Words the game draws at run time (labels, not pictures), in the language it speaks: a table of
// rows, one per language, each starting with its `language` as the asset locator names it ("es",
// "fr" ...). English is the first row, named "", and stands in for any language not in the table.
#include <cstddef>

#include "engine/core/director.h"

template <class Row, std::size_t N>
const Row& wordsFor(const Row (&rows)[N]) {
    const auto& language = engine::Director::get().services().assets.language();
    for (const Row& row : rows)
        if (row.language == language) return row;
    return rows[0];
}
