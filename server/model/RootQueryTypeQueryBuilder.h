/// Selects the root fields of a query.
#pragma once

#include "server/model/RootQueryTypeQueryBuilderFields.h"

namespace Lobby::Model::Generated {

class RootQueryTypeQueryBuilder : public RootQueryTypeQueryBuilderFields {
public:
    static constexpr const char* Arg_Type = "type";
    static constexpr const char* Lots_Request_Name_Ads = "adsLots";
    static constexpr const char* Lots_Request_Name_Premium = "premiumLots";

    /// Asks for the lots of both wheels, each under its own alias.
    RootQueryTypeQueryBuilder& WithAllRouletteLots(const WheelsLotQueryBuilder& wheelsLotQueryBuilder);
};

}  // namespace Lobby::Model::Generated
