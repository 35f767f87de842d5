#pragma once
// What every report chapter receives: the report title, the model and display units, and the
// figure choices. Read only; built once per report.

#include "core/units/display_units.hpp"

#include <string>

namespace qv {
class Model;
}

namespace qv::report {

struct ReportContext {
    std::string title;
    const Model& model;
    DisplayUnits units;
    bool print_theme = false;
    bool figures = true;
};

}  // namespace qv::report
