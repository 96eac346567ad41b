// A rectangle of values in memory, row by row from the top: the pixels of a picture or the ink of a text.
#pragma once

#include <cstddef>
#include <vector>

namespace desktop {

template <class Value>
struct Grid {
    Grid() = default;
    Grid(int columns, int rows, Value fill = {})
        : width(columns), height(rows), values(static_cast<std::size_t>(columns) * rows, fill) {}

    Value& at(int x, int y) { return values[static_cast<std::size_t>(y) * width + x]; }
    const Value& at(int x, int y) const { return values[static_cast<std::size_t>(y) * width + x]; }
    bool empty() const { return values.empty(); }

    int width = 0;
    int height = 0;
    std::vector<Value> values;
};

} // namespace desktop
