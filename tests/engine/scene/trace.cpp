/*
 * Keeps the one list of trace lines, built on first use.
 */
#include "tests/engine/scene/trace.hpp"

namespace test {

std::vector<std::string>& traceLines()
{
    static std::vector<std::string> lines;
    return lines;
}

}
