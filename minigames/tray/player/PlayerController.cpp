/*
 * Moves an invisible carrier along the ground and manages the lines of items that follow it. Each
 * physics step eases the speed, snaps the carrier to the ground, advances it and then lets the
 * lines move; each frame updates timers and ground effects. Both run only while the game is
 * active, unpaused and the player alive. Items die in two stages: Kill marks them and returns them
 * to the pool, then ClearDead takes them out of their lines and Recount updates the total and
 * IsDead. A change in the number of lines goes through OnLinesCountChanged, which renews indices,
 * positions and subscriptions.
 */
#include "minigames/tray/player/PlayerController.h"

#include "app/audio/SoundManager.h"
#include "app/audio/SoundsEnum.h"
#include "app/wiring/DependancyContainer.h"
#include "engine/animation/SmoothDamp.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/PhysicsBody.h"
#include "minigames/tray/GameManager.h"
#include "minigames/tray/player/Ground.h"
#include "minigames/tray/player/PlayerItem.h"
#include "minigames/tray/player/PlayerLine.h"

namespace TrayGame {

namespace {
// The ray starts this far above the carrier, so that ground rising ahead is still below its start.
// With a length of 1000 it reaches 950 below the carrier.
constexpr float RayStartHeight = 50;
constexpr float RayLength = 1000;
constexpr float GroundEffectLift = 0.3f;
/// Long enough for the last drops of a spray to fall.
constexpr float SecondsToDryUp = 1;

// Works on a snapshot, so callers can remove items from the line while they loop over the result.
std::vector<Ref<PlayerItem>> LastToFirst(const PlayerLine& line) {
    std::vector<Ref<PlayerItem>> items = line.PlayerItems().Snapshot();
    std::reverse(items.begin(), items.end());
    return items;
}
}  // namespace

void PlayerController::DependencyInitialize(IDependencyContainer& container, const Lifetime& lifetime) {
    _container = dynamic_cast<DependancyContainer*>(&container);
    itemsPool = container.GetService<PlayerItemsPool>();
    gameManager = container.GetService<GameManager>();
    _soundManager = container.GetService<SoundManager>();
    playerSettings = gameManager->LocalGameConfig().PlayerSettings;

    gameManager->MinigameState().Subscribe([this](MinigameStates state) { OnStateChanged(state); }).AddTo(lifetime);
    IsPaused.Subscribe([this](bool isPaused) { Paused(isPaused); }).AddTo(lifetime);
    playerLines.CountChanged().Subscribe([this] { OnLinesCountChanged(); }).AddTo(lifetime);
    lifetime.Add(playerLinesDisposable);

    // The configured speed has to be in place before the two calls below, which copy it to the
    // current and the target speed.
    MovementSpeed = playerSettings.MovementSpeed;
    GravityDefault = playerSettings.Gravity;
    SetMovementSpeedCurrent(MovementSpeed);
    SetDefaultSpeedParams();
}

// Entering the active state also lifts a pause; leaving it stops movement but not game time.
void PlayerController::OnStateChanged(MinigameStates state) {
    IsMovementEnabled = state == MinigameStates::Active;
    if (IsMovementEnabled) Paused(false);
}

// Serves both as the handler of IsPaused and as a direct call from OnStateChanged, which keeps the
// flag and the time scale in step.
void PlayerController::Paused(bool isPaused) {
    IsPaused.Set(isPaused);
    Time::SetScale(isPaused ? 0 : 1);
}

void PlayerController::SetMovementSpeedCurrent(float speed) {
    movementSpeedCurrent = speed;
    MovementSpeedCurrentInt.Set(CeilToInt(speed));
}

// Resets only the target and the smoothing time, so the current speed glides back to cruising
// instead of jumping there.
void PlayerController::SetDefaultSpeedParams() {
    TargetMovementSpeed = MovementSpeed;
    CurrentMovementSmoothTime = movementSpeedSmoothTime;
}

void PlayerController::CreateInitialItems() {
    // At least one line is made even if the config asks for none, because AddPlayerItems takes a
    // remainder by the number of lines.
    for (int i = 0; i < std::max(playerSettings.LinesInitialCount, 1); ++i) playerLines.Add(CreatePlayerLine());
    AddPlayerItems(playerSettings.ItemsInitialCount);
}

PlayerLine& PlayerController::CreatePlayerLine() {
    auto& line = CreateObject("PlayerLine").AddComponent<PlayerLine>();
    _container->Appropriate(line.Object());

    SceneObject& proxy = CreateObject("PlayerEffectsProxyTransform");
    if (groundIdleParticleTemplate) Instantiate(*groundIdleParticleTemplate, proxy.Position(), NoRotation, proxy);
    // Stored before the caller adds the line to playerLines, so that the effects already match the
    // lines when the count change is handled.
    groundEffects.push_back({proxy.GetComponentsInChildren<ParticleSystem>(), proxy});
    return line;
}

void PlayerController::OnLinesCountChanged() {
    // Without this, lines that stay would be subscribed again on each change and report a landing
    // more than once.
    playerLinesDisposable.Clear();
    while (groundEffects.size() > playerLines.size()) {
        // Its spray would go on where the lines met, so it dries up and goes.
        GroundEffects& dropped = groundEffects.back();
        dropped.SetEnabled(false);
        Destroy(dropped.ProxyTransform, SecondsToDryUp);
        // Has to come last, since dropped refers to the element removed here.
        groundEffects.pop_back();
    }
    for (int i = 0; i < playerLines.Count(); ++i) {
        const Ref<PlayerLine> line = playerLines[i];
        line->LineIndex = i;
        // A single line runs in the middle at 0; of two, the first runs at -16 and the second at
        // 16.
        line->PositionZ = playerLines.Count() < 2 ? 0 : i == 0 ? -LineZ : LineZ;
        line->IsOnTheGround()
            .Subscribe([this, line](bool isDown) { PlayerLineGroundStateChanged(*line, isDown); })
            .AddTo(playerLinesDisposable);
    }
}

void PlayerController::PlayerLineGroundStateChanged(PlayerLine&, bool isOnTheGround) {
    if (isOnTheGround) PlayLandingSound();
}

void PlayerController::PlayLandingSound() {
    // The timer is shared by all lines, so two lines that land within the period make one sound.
    if (elpasedTimeFromPrevLandingSound <= minLandingSoundPeriod) return;
    elpasedTimeFromPrevLandingSound = 0;
    PlaySound(landSet.GetValue());
}

void PlayerController::PlaySound(const std::string& key) const {
    if (_soundManager) _soundManager->PlaySound(key);
}

void PlayerController::AddPlayerItems(int count) {
    // With two lines and five items, the first line gets items 0, 2 and 4 and the second gets 1
    // and 3.
    for (int i = 0; i < count; ++i) CreatePlayerItem(*playerLines[i % playerLines.Count()]);
    Recount();
}

PlayerItem& PlayerController::CreatePlayerItem(PlayerLine& line) {
    const auto& items = line.PlayerItems();
    // A new item starts where the last one of its line is, or at the carrier if the line is empty.
    const Vec2 place = items.empty() ? Object().Position() : items[items.Count() - 1]->ItemRigidBody().Position();
    auto& item = dynamic_cast<PlayerItem&>(itemsPool->SpawnObject({place, line.PositionZ}, true));
    AddPlayerItem(item, line);
    return item;
}

void PlayerController::AddPlayerItem(PlayerItem& item, PlayerLine& toLine) {
    item.Setup(*this);
    toLine.AddPlayerItem(item, false);
    Recount();
}

// Sets the count before IsDead, so whoever reacts to the death already reads 0. It never sets
// IsDead back to false.
void PlayerController::Recount() {
    int count = 0;
    for (const auto& line : playerLines) count += line->PlayerItems().Count();
    playerItemsCount.Set(count);
    if (count == 0) IsDead.Set(true);
}

Ref<PlayerLine> PlayerController::GetPlayerLineWithItem(PlayerItem& item) const {
    for (const auto& line : playerLines) {
        if (line->PlayerItems().Contains(item)) return line;
    }
    return nullptr;
}

// Losing a tail item kills just that item. Losing the head of the only line kills the tail but
// leaves the head, so the count ends at 1 and IsDead is not set here. With two filled lines the
// whole line dies and the other goes on. An item that is in no line is ignored.
void PlayerController::RemovePlayerItem(PlayerItem& item) {
    const Ref<PlayerLine> line = GetPlayerLineWithItem(item);
    if (!line) return;
    const auto hasItems = [](const Ref<PlayerLine>& each) { return !each->PlayerItems().empty(); };
    // Evaluated before anything is killed, as is isHead, because the removals below change the
    // lines that both are read from.
    const bool anotherLineGoesOn =
        playerLines.Count() > 1 && std::all_of(playerLines.begin(), playerLines.end(), hasItems);
    const bool isHead = item.IsHead();

    if (isHead) RemoveTail(*line);
    if (!isHead || anotherLineGoesOn) item.Kill();
    ClearDead();
    if (gameManager->IsMinigameStateActive()) PlaySound(SoundsEnum::RS_trommel_rock);
    if (isHead) gameManager->AttemptFailed();
}

void PlayerController::RemoveTail(PlayerLine& line) {
    for (const auto& item : line.PlayerItems()) {
        // Kill does not take the item out of the list being looped over; ClearDead does that
        // afterwards.
        if (!item->IsHead()) item->Kill();
    }
    ClearDead();
}

void PlayerController::RemoveAllItems() {
    for (const auto& line : playerLines) {
        for (const auto& item : LastToFirst(*line)) item->Kill();
    }
    ClearDead();
}

// Has to follow kills promptly: a killed item is already back in the pool, and its dead flag is
// reset when it is next taken out, after which it would no longer be found here.
void PlayerController::ClearDead() {
    for (const auto& line : playerLines) {
        for (const auto& item : LastToFirst(*line)) {
            if (item->IsDead().Value()) line->RemovePlayerItem(*item);
        }
    }
    Recount();
}

void PlayerController::Split() {
    if (playerLines.Count() != 1) return;
    playerLines.Add(CreatePlayerLine());
    PlayerLine& first = *playerLines[0];
    // Goes from the end, so that a removal does not shift the indices still to be visited. Of
    // items 0 to 4, the first line keeps 0, 2 and 4, while 3 and then 1 move over. A lone item
    // stays, which leaves the second line empty. The total does not change, so no Recount is
    // needed.
    for (int i = first.PlayerItems().Count() - 1; i >= 0; --i) {
        if (i % 2 == 0) continue;
        PlayerItem& item = *first.PlayerItems()[i];
        first.RemovePlayerItem(item);
        playerLines[1]->AddPlayerItem(item, false);
    }
}

void PlayerController::Combine() {
    if (playerLines.Count() < 2) return;
    PlayerLine& second = *playerLines[1];
    for (const auto& item : LastToFirst(second)) {
        second.RemovePlayerItem(*item);
        playerLines[0]->AddPlayerItem(*item, true);
    }
    // The items are moved out first, as the line's object is destroyed next. The removal also puts
    // the remaining line back in the middle and drops the second line's ground effects.
    playerLines.RemoveAt(1);
    _container->Destroy(second.Object());
}

void PlayerController::TryToJump() {
    bool hasJumped = false;
    // The compound assignment does not short-circuit, so each line gets its try even after one has
    // jumped. Sound and jump count still follow only once per call.
    for (const auto& line : playerLines) hasJumped |= line->TryToJump();
    if (!hasJumped) return;
    PlaySound(jumpSet.GetValue());
    gameManager->IncreaseGameDataParam("JUMPCOUNT", 1);
}

void PlayerController::TryToSuperJump(Vec3 targetPos, float jumpHeight) {
    for (const auto& line : playerLines) line->JumpToPosition(targetPos, jumpHeight);
}

void PlayerController::OnFrame() {
    if (!IsRunning()) return;
    elpasedTimeFromPrevLandingSound += Time::Delta();
    for (const auto& line : playerLines) line->timeSinceClick += Time::Delta();
    // MoveGroundEffects uses one index for both lists, so it runs only when they are equally long.
    if (groundEffects.size() == playerLines.size()) MoveGroundEffects();
}

void PlayerController::MoveGroundEffects() {
    for (int i = 0; i < playerLines.Count(); ++i) {
        const PlayerLine& line = *playerLines[i];
        // A line can be empty, for example after a split of a single item, and then has no head to
        // follow.
        if (line.PlayerItems().empty()) continue;
        const PlayerItem& head = *line.PlayerItems()[0];
        groundEffects[i]
            .ProxyTransform->SetPosition(head.Object().Position() + Axis::Up * GroundEffectLift)
            .SetRotation(LookRotation(Normalized(head.ItemRigidBody().velocity), head.GroundNormal()));
        groundEffects[i].SetEnabled(line.IsOnTheGround().Value());
    }
}

void PlayerController::GroundEffects::SetEnabled(bool value) {
    // Called each frame, but it writes to the particle systems only when the value changes.
    if (std::exchange(enabled, value) == value) return;
    for (const auto& particles : GroundParticles) particles->emissionEnabled = value;
}

void PlayerController::OnPhysicsStep() {
    if (!IsRunning()) return;
    // movementSpeedVelocity carries the smoothing's rate of change from one step to the next, so
    // it must persist between calls.
    SetMovementSpeedCurrent(SmoothDamp(movementSpeedCurrent, TargetMovementSpeed, movementSpeedVelocity,
                                       CurrentMovementSmoothTime, Time::Delta()));

    Vec3 position = Object().Position();
    Vec3 direction = Axis::Right;
    if (const auto hit = Physics::Raycast(position + Axis::Up * RayStartHeight, -Axis::Up, RayLength, GroundMask)) {
        position = groundPos = {hit->point.x, hit->point.y, 0};
        // The cross product gives the direction along the slope. With forward as (0, 0, 1), flat
        // ground with normal (0, 1, 0) gives (1, 0, 0), and a rise with normal (-0.6, 0.8, 0)
        // gives (0.8, 0.6, 0), so a speed of 50 becomes 40 across and 30 up. If the ray misses,
        // the carrier goes straight right from where it is.
        direction = glm::cross(hit->normal, Axis::Forward);
    }
    Object().SetPosition(position + direction * movementSpeedCurrent * Time::Delta());
    // This is the ground point found before the move, so it trails the carrier's new position by
    // one step. After a miss it keeps its last value.
    positionX = groundPos.x;
    for (const auto& line : playerLines) line->MoveFixed();
}

void PlayerController::Dispose() {
    MovementSpeedCurrentInt.Dispose();
    playerLines.Dispose();
    IsDead.Dispose();
    playerItemsCount.Dispose();
    // Items are killed directly, without ClearDead, because Recount would write to the properties
    // disposed above.
    for (const auto& line : playerLines) {
        if (!line) continue;
        for (const auto& item : line->PlayerItems()) {
            if (item) item->Kill();
        }
    }
}

}  // namespace TrayGame
