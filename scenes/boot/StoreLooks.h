/// The colours of the store's blocks and the icons of what it sells.
#pragma once

class SpriteManager;

namespace boot {

SpriteManager& AddStoreLooks(SpriteManager& sprites);

}  // namespace boot
