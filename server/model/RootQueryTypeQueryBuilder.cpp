/*
 * Selects one field twice, with different arguments.
 */
#include "server/model/RootQueryTypeQueryBuilder.h"

namespace Lobby::Model::Generated {

RootQueryTypeQueryBuilder& RootQueryTypeQueryBuilder::WithAllRouletteLots(
    const WheelsLotQueryBuilder& wheelsLotQueryBuilder) {
    // GraphQL refuses the same response name with different arguments, so the two selections need
    // separate aliases.
    return WithObjectField("rouletteLots", wheelsLotQueryBuilder, {{Arg_Type, "ads"}}, Lots_Request_Name_Ads)
        .WithObjectField("rouletteLots", wheelsLotQueryBuilder, {{Arg_Type, "premium"}}, Lots_Request_Name_Premium);
}

}  // namespace Lobby::Model::Generated
