/*
 * Flattens a list of live orders into the form fields of one request, keeping the list's order,
 * and can print such a form to the debug log.
 */
#include "match/page/LiveOrderForm.h"

#include "core/DebugLog.h"

namespace Quorvela {

platform::HttpFields LiveOrderForm::Build(std::int64_t matchId, int minute,
                                          const std::vector<Order>& orders) {
    platform::HttpFields form{{"match_id", std::to_string(matchId)}, {"min", std::to_string(minute)}};
    for (std::size_t i = 0; i < orders.size(); ++i) {
        const std::string prefix = "orders[" + std::to_string(i) + "]";
        const Order& order = orders[i];
        form.emplace_back(prefix + "[command]", order.command);
        // An absent parameter leaves its field out, while an empty string still sends one.
        // MatchCard(7) as the first order gives orders[0][command]=match_card and
        // orders[0][par1]=7.
        if (order.par1)
            form.emplace_back(prefix + "[par1]", *order.par1);
        if (order.par2)
            form.emplace_back(prefix + "[par2]", *order.par2);
        if (order.par3)
            form.emplace_back(prefix + "[par3]", *order.par3);
    }
    return form;
}

void LiveOrderForm::Log(const platform::HttpFields& form) {
    for (const auto& [key, value] : form)
        DebugLog::Log("KEY: " + key + "   VALUE: " + value);
}

} // namespace Quorvela
