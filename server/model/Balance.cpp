/*
 * Walks the member pointers in `Counts` to turn a wallet into name and value pairs or into
 * one-count records, leaving out zeros.
 */
#include "server/model/Balance.h"

#include "server/model/BalanceQueryBuilder.h"

namespace Lobby::Model::Generated {

// Relies on the builder's metadata listing the fields in the order of `Counts`; `index` must be
// below its size.
std::string_view Balance::NameOf(size_t index) { return BalanceQueryBuilder::AllFieldMetadata()[index].Name; }

std::vector<std::pair<std::string, int>> Balance::GetNotEmptyPairs() const {
    std::vector<std::pair<std::string, int>> pairs;
    for (size_t i = 0; i < Counts.size(); ++i) {
        if (const int value = this->*Counts[i]; value != 0) pairs.emplace_back(NameOf(i), value);
    }
    return pairs;
}

std::vector<BalancePtr> Balance::ConvertToList() const {
    std::vector<BalancePtr> list;
    for (const auto count : Counts) {
        if (this->*count == 0) continue;
        Balance single;
        single.*count = this->*count;
        list.push_back(std::make_shared<Balance>(single));
    }
    return list;
}

}  // namespace Lobby::Model::Generated
