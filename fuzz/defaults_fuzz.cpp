// Arbitrary defaults files of 0 to 200 bytes: loading takes the eleven values as
// stored, saving them back changes no byte outside them, and normalisation either
// fails as a calculation or leaves every figure an ordinary number.

#include "defaults/defaults_file.hpp"
#include "engine/normalise_defaults.hpp"
#include "fuzz_require.hpp"
#include "support/memory_files.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

using namespace responda;

constexpr std::size_t LongestFile = 200;
const Figure DefaultValues::*const TypedFigures[] = {
    &DefaultValues::profitMarginPct,         &DefaultValues::fulfillmentPctOfPrice,
    &DefaultValues::fulfillmentCostPerOrder, &DefaultValues::returnPct,
    &DefaultValues::returnCostPerOrder,      &DefaultValues::unpaidPct,
    &DefaultValues::mailCostPerThousand,     &DefaultValues::averageOrder,
    &DefaultValues::collectCostPerUnpaid,    &DefaultValues::creditCardSalesPct,
    &DefaultValues::creditCardPremiumPct,
};
const Figure BusinessDefaults::*const NormalisedFigures[] = {
    &BusinessDefaults::profitMarginShare,
    &BusinessDefaults::fulfillmentShareOfPrice,
    &BusinessDefaults::fulfillmentCostPerOrder,
    &BusinessDefaults::returnPct,
    &BusinessDefaults::returnCostPerOrder,
    &BusinessDefaults::unpaidPct,
    &BusinessDefaults::mailCostPerThousand,
    &BusinessDefaults::averageOrder,
    &BusinessDefaults::collectCostPerUnpaid,
    &BusinessDefaults::cardSalesShare,
    &BusinessDefaults::cardPremiumShare,
    &BusinessDefaults::badOrderPct,
    &BusinessDefaults::returnShare,
    &BusinessDefaults::returnShareOver100,
    &BusinessDefaults::unpaidShare,
    &BusinessDefaults::unpaidShareOver100,
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > LongestFile) {
        return -1;
    }
    const std::vector<std::uint8_t> original(data, data + size);
    testing::MemoryFileSystem files;
    files.contents[DefaultsFileName] = original;

    const DefaultValues loaded = loadDefaults(files);

    // Saving what was loaded gives the same bytes back, a short file lengthened with
    // the zero bytes it was read with.
    saveDefaults(*openDefaultsFile(files), loaded);
    const std::vector<std::uint8_t>& saved = files.contents[DefaultsFileName];
    require(saved.size() == std::max<std::size_t>(size, 88));
    for (std::size_t i = 0; i < saved.size(); ++i) {
        require(saved[i] == (i < size ? original[i] : 0));
    }
    const DefaultValues reloaded = loadDefaults(files);
    for (const auto field : TypedFigures) {
        const float a = (loaded.*field).value();
        const float b = (reloaded.*field).value();
        require(std::memcmp(&a, &b, sizeof a) == 0);
    }

    if (isFirstRun(loaded)) {
        return 0;
    }
    BusinessDefaults normalised;
    try {
        normalised = normaliseDefaults(loaded);
    } catch (const CalculationFailure&) {
        return 0;
    }
    for (const auto field : NormalisedFigures) {
        require(std::isfinite((normalised.*field).value()));
    }
    return 0;
}
