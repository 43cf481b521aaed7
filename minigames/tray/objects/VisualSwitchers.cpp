/*
 * Chooses which group of scene objects is shown, by one of three rules: pure chance, the
 * modificators present in the game, or the line of the chunk that the object stands on. Switch
 * makes the choice and VisualParts::Show applies it. Only the modificator rule remembers its
 * choice, because there visibility can change separately from it.
 */
#include "minigames/tray/objects/VisualSwitchers.h"

#include "minigames/tray/GameManager.h"
#include "minigames/tray/course/Chunk.h"
#include "minigames/tray/course/ChunkGenerator.h"

namespace TrayGame {

void VisualParts::Show(bool isShown) const {
    for (const auto& part : Parts) part->SetActive(isShown);
}

void RandomVisualSwitcher::Switch() {
    if (_visualVariants.empty()) return;
    const VisualParts& picked = Random::Pick(_visualVariants);
    // Looks are compared by address, so two with equal contents still count as different. They
    // must not share parts, since a later look that is hidden would switch off a part of the
    // picked one.
    for (const VisualParts& look : _visualVariants) look.Show(&look == &picked);
}

void ModificatorsBasedVisualSwitcher::DependencyInitialize(IDependencyContainer& container, const Lifetime&) {
    _gameManager = container.GetService<GameManager>();
}

void ModificatorsBasedVisualSwitcher::Switch() {
    const auto isPresent = [this](MinigameModificators kind) { return _gameManager->Modificators().Contains(kind); };
    _switchIndex = -1;
    for (int i = 0; i < std::ssize(_visualPartsModificators); ++i) {
        // There is no break, so later entries win: if looks 0 and 2 both match, 2 is kept. With no
        // match the index stays -1 and Redraw hides them all.
        if (std::ranges::any_of(_visualPartsModificators[i].Modificators, isPresent)) _switchIndex = i;
    }
    Redraw();
}

// Keeps the chosen index, so hiding and showing again brings back the same look without a new
// Switch.
void ModificatorsBasedVisualSwitcher::SetVisible(bool isVisible) {
    _isVisible = isVisible;
    Redraw();
}

void ModificatorsBasedVisualSwitcher::Redraw() {
    for (int i = 0; i < std::ssize(_visualPartsModificators); ++i)
        _visualPartsModificators[i].Show(_isVisible && i == _switchIndex);
}

void ChunkLineVisualSwitcher::DependencyInitialize(IDependencyContainer& container, const Lifetime&) {
    _chunkGenerator = container.GetService<ChunkGenerator>();
}

void ChunkLineVisualSwitcher::Switch() {
    const Vec3 position = Object().Position();
    const Ref<Chunk> chunk = _chunkGenerator->GetChunkOnPositionX(position.x);
    const int lines = chunk ? chunk->LinesCount() : 1;
    const int line = chunk ? chunk->GetLineIndexOnWorldPosition(position) : 0;

    std::vector<const VisualParts*> matches;
    for (const VisualPartsChunkLine& look : _visualVariants) {
        look.Show(false);
        // Testing the count against 0 adds a look once even if its list names the line twice, so
        // duplicates do not raise its odds.
        if (look.ChunkLinesCount == lines && std::ranges::count(look.ValidOnLines, line) > 0) matches.push_back(&look);
    }
    if (matches.empty()) matches.push_back(&_visualVariants.at(0));
    Random::Pick(matches)->Show(true);
}

}  // namespace TrayGame
