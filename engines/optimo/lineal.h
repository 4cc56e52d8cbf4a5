#pragma once
// A small linear programme, maximise c·x subject to A x <= b and x >= 0, with b >= 0 so that
// x = 0 is a vertex to start from: a dense simplex tableau with Bland's rule, which cannot
// cycle. Made for the few dozen rows and variables of one step of the local method.
#include <cstddef>
#include <optional>
#include <vector>

namespace zk::optimo {

struct ProgramaLineal {
    std::size_t variables = 0;
    std::vector<std::vector<double>> a; // one row per constraint, `variables` wide
    std::vector<double> b;              // each >= 0
    std::vector<double> c;              // `variables` wide
};

// The optimal x, or nothing when the programme is unbounded or the pivots run out.
std::optional<std::vector<double>> resuelve(const ProgramaLineal& p);

} // namespace zk::optimo
