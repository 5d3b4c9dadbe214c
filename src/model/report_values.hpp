#pragma once

// What the report keeps from its heading question to its destination question.

#include "core/figure.hpp"

#include <string>

namespace responda {

struct ReportValues {
    std::string heading;
    Figure headingTabColumn;
};

} // namespace responda
