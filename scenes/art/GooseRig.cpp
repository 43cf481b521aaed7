#include "scenes/art/GooseRig.h"

#include "engine/graphics/MeshRenderer.h"

namespace {

using namespace GooseModel;

void AddNeck(SceneObject& body, const GooseLook& look) {
    SceneObject& neck = AddModel(body, "Neck", Neck(look), NeckJoint);
    AddModel(neck, "Scarf", ScarfEnds(look), ScarfJoint);
    SceneObject& head = AddModel(neck, "Head", Head(look), HeadJoint);
    AddModel(head, "Jaw", Jaw(look), JawJoint);
    AddModel(head, "Eyes", Eyes(), EyesJoint);
    AddModel(head, "CrossedEyes", CrossedEyes(), EyesJoint).SetActive(false);
}

void AddLeg(SceneObject& figure, std::string name, float side, const GooseLook& look) {
    SceneObject& leg = AddModel(figure, std::move(name), Leg(look), LegJoint * Vec3(side, 1, 1));
    AddModel(leg, "Foot", Foot(look), FootJoint).SetLocalEulerAngles({0, 12 * side, 0});
}

}  // namespace

SceneObject& AddGoose(SceneObject& parent, std::string name, const GooseLook& look) {
    SceneObject& goose = parent.AddChild(std::move(name));
    SceneObject& figure = goose.AddChild("Figure");
    SceneObject& body = AddModel(figure, "Body", Body(look), BodyJoint);
    AddNeck(body, look);
    AddModel(body, "Tail", Tail(look), TailJoint);
    const Model wing = Wing(look);
    AddModel(body, "Wing", wing, WingJoint);
    AddModel(body.AddChild("Mirror").SetLocalScale({-1, 1, 1}), "Wing", wing, WingJoint);
    AddLeg(figure, "RightLeg", 1, look);
    AddLeg(figure, "LeftLeg", -1, look);
    return goose;
}
