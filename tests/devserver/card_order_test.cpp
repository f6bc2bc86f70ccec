// The devserver takes a prepaid card order only with a known card code and all three card fields.

#include "devserver/DevServer.h"

#include <gtest/gtest.h>

namespace {

// Builds an order for `payWay` 3 with the card's fields nested under `dataJson.ext`, where the
// server looks for them; each field is a parameter so that a case can spoil one and leave the rest
// valid.
nlohmann::json cardOrder(std::string code, std::string amount, std::string serial, std::string password) {
    return {{"event", "createOrder"},
            {"goods", "dev.product.600"},
            {"payWay", 3},
            {"dataJson",
             {{"ext", {{"cardAmt", amount}, {"cardNo", serial}, {"cardPwd", password}, {"frpId", code}}}}}};
}

TEST(CardOrderTest, ACardOrderNeedsAListedCodeAndEveryField) {
    struct Case {
        const char* what;
        nlohmann::json request;
        bool accepted;
    };
    // The last two cases hold no `dataJson`: a card order without it must be turned down rather
    // than throw, while `payWay` 1 passes because the card fields are not asked of it.
    const Case cases[] = {
        {"the fifth card", cardOrder("HVCARD", "50", "123", "456"), true},
        {"the last card", cardOrder("TIANHONG", "10", "1", "2"), true},
        {"an unlisted code", cardOrder("NOCARD", "50", "123", "456"), false},
        {"no face value", cardOrder("JUNENT", "", "123", "456"), false},
        {"no password", cardOrder("JUNENT", "50", "123", ""), false},
        {"no card data at all", nlohmann::json{{"payWay", 3}}, false},
        {"another way", nlohmann::json{{"payWay", 1}}, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(devserver::cardOrderAccepted(c.request), c.accepted) << c.what;
    }
}

}  // namespace
