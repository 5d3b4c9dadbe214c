/*
 * Gives each printer condition a fixed message for what(); the printer's own words are stored
 * beside it and do not alter it.
 */
#include "console/printer.hpp"

#include <utility>

namespace responda {

namespace {
const char* describe(PrinterCondition condition) {
    switch (condition) {
    case PrinterCondition::NotResponding:
        return "Printer not responding";
    case PrinterCondition::DeviceFault:
        return "Printer device fault";
    case PrinterCondition::OutOfPaper:
        return "Printer out of paper";
    }
    // Reached only by a value outside the three enumerators.
    return "Printer fault";
}
} // namespace

PrinterFault::PrinterFault(PrinterCondition condition, std::string printerSaid)
    : PlatformError(describe(condition)), condition_(condition),
      printerSaid_(std::move(printerSaid)) {}

} // namespace responda
