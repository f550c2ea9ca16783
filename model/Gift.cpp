/*
 * Fills a Gift from its JSON under a guard and replaces a half-read result with a fixed fallback.
 */
#include "model/Gift.h"

#include "core/JsonRead.h"
#include "model/RecordParsing.h"

namespace Quorvela {

std::shared_ptr<Gift> Gift::GiftFromToken(const platform::Json& clubdata) {
    auto gift = std::make_shared<Gift>();
    GiftFromToken(clubdata, *gift);
    return gift;
}

void Gift::GiftFromToken(const platform::Json& giftData, Gift& gift) {
    bool complete = RecordParsing::Guarded("Construct gift error ", ParseFailureLog::DeviceLog, [&] {
        JsonRead::Field(giftData, "type", gift.type);
        gift.hasCountdown = JsonRead::Has(giftData, "countdown");
        gift.timeLeft = 0;
        JsonRead::Field(giftData, "countdown", gift.timeLeft);
        gift.hasDays = JsonRead::Has(giftData, "days");
        gift.day = 0;
        JsonRead::Field(giftData, "days", gift.day);
    });
    // The guarded block writes straight into the gift, so a bad "days" is met after type and
    // countdown are set. Resetting all five fields here keeps such a mixture from the caller.
    if (!complete) {
        gift.type.clear();
        gift.hasDays = false;
        gift.hasCountdown = false;
        gift.timeLeft = 1000;
        gift.day = 0;
    }
}

} // namespace Quorvela
