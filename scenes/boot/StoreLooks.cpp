/*
 * Gives a SpriteManager the schemas that decide how the store's blocks and item icons are drawn.
 * One helper widens three colours into a whole block schema and another wraps an icon name in an
 * icon schema, so white text on ink is set in one place for each kind. The caller's manager is
 * changed in place and returned, which lets the call be chained.
 */
#include "scenes/boot/StoreLooks.h"

#include "scenes/kit/Kit.h"
#include "ui/widgets/SpriteManager.h"

namespace boot {
namespace {

using namespace kit;

// A block passes in only its ground, stripe and disc; a text colour changed here reaches all four
// blocks.
ShopItemCategoryContainerSchema Block(Color ground, Color stripe, Color disc) {
    return {.CategoryTitleTextColor = UIPalette::White,
            .CategoryTitleTextShadowColor = UIPalette::Ink,
            .CategoryTitleTextOutlineColor = UIPalette::Ink,
            .ItemTitleTextColor = UIPalette::White,
            .CommentTextColor = UIPalette::Slate,
            .PriceTextColor = UIPalette::White,
            .BGInMidtInteriorImageColor = disc,
            .CategoryBGBottomStripeImageColor = stripe,
            .CategoryBGImageColor = ground};
}

ShopItemIconSchema Icons(const std::string& icon) {
    return {.IconImages = {IconSprite(icon)},
            .IconTextCountColor = UIPalette::White,
            .IconTextCountShadowColor = UIPalette::Ink,
            .IconTextCountOutlineColor = UIPalette::Ink};
}

}  // namespace

SpriteManager& AddStoreLooks(SpriteManager& sprites) {
    sprites.PackSchema = Block(Color::Hex(0xFFD9EC), UIPalette::Pink, Color::Hex(0xFFB3D9));
    // Has to follow the assignment above, which would otherwise put the comment text back to
    // Slate.
    sprites.PackSchema.CommentTextColor = UIPalette::Yellow;  // On the card's band.
    sprites.TicketsSchema = Block(Color::Hex(0xFFEBC2), UIPalette::Orange, Color::Hex(0xFFD68A));
    sprites.SpinsSchema = Block(Color::Hex(0xD4EEFF), UIPalette::Blue, UIPalette::Sky);
    sprites.BoosterSchema = Block(Color::Hex(0xE6DBFF), UIPalette::Purple, Color::Hex(0xCDB8FF));
    sprites.TicketsIconSchema = Icons("ticket");
    sprites.TrainingTicketsIconSchema = Icons("training_ticket");
    sprites.SpinsIconSchema = Icons("spin");
    sprites.BoosterTimeSlowIconSchema = Icons("hourglass");
    sprites.BoosterDoubleScoreIconSchema = Icons("double");
    sprites.BoosterInvulnerablityIconSchema = Icons("shield");
    return sprites;
}

}  // namespace boot
