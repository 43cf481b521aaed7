/// The bar that slides in to receive a booster reward, counts it up and slides away again.
#pragma once

#include <optional>

#include "server/model/Names.h"
#include "ui/flights/MovingPointsReceptacle.h"

class ClipPlayer;
class Image;
class IWalletOwner;
class MBTweenAnimation;
class ParticleSystem;
class Text;

class BoostersCollectBar : public MovingPointsReceptacle, public ITypeProvider {
public:
    Ref<MBTweenAnimation> _showAnimation;
    Ref<ClipPlayer> _bounceAnimation;
    Ref<Image> _iconImage;
    Ref<Text> _countLabel;
    Ref<Text> _boosterName;
    Ref<Text> _minigameName;                  ///< Hidden when a booster arrives.
    float _secondsDelayBeforeClosing = 1.5f;  ///< Game time.
    Ref<ParticleSystem> _bounceParticles;

    void UpdateLabel();
    /// The game's own icon, or else the universal one. Without either the icon stays as it is.
    void RecalculateIcon(const std::string& gameName, const std::string& boosterName);

    void DependencyInitialize(IDependencyContainer& container, const Lifetime& lifetime) override;
    void Dispose() override;

protected:
    void OnSubmit(MovingPoint& flight) override;
    void OnPieceComplete(int pieceDelta) override;

private:
    // Each shows an icon and a name, and gives the count to follow.
    std::optional<Observable<int>> ShowAllBoosters();
    std::optional<Observable<int>> ShowBooster(const std::string& materialName);
    Routine HideAfterDelay();

    int _count = 0;
    Ref<IWalletOwner> _userController;
    Ref<Schema::Configuration> _configuration;
    Lifetime _boosterCountDisposable;
    RoutineHandle _hideCo;
};
