/// The models of what stands in the flume. Each is built on the water's surface, in the middle of its lane.
#pragma once

#include "engine/graphics/Model.h"

namespace TrayGame {

namespace HazardModels {
/// A third of a barrier across the lane.
Model StripedBar(Color color);
Model Crate();
Model Barrel();
Model Post(float height, Color cap);
Model Drill(float radius, float height);
/// Lies along z.
Model SpikedLog(float radius, float length);
/// Lies flat.
Model SawBlade(float radius);
/// Faces along x.
Model Propeller(float radius);
/// Hangs a hub at this height.
Model Gantry(float hubHeight, float topHeight);
/// A third of the net.
Model NetPanel(float height);
Model SpikeBed(float length);
Model Whirlpool(float radius, Color color);
/// A friendly arch with pennants over the widened flume.
Model Arch(Color color);
}  // namespace HazardModels

}  // namespace TrayGame
