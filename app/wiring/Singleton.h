/// Bases for classes of which the process has one: a component, or a data asset. T is the deriving class.
#pragma once

#include <typeinfo>

#include "engine/core/ClassWide.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Scenes.h"

/// "(singleton) " and the type's full name.
std::string SingletonObjectName(const std::type_info& type);

template <class T>
class Singleton : public Component {
public:
    /// On first use the first active T of the scene, or else a new one. It is initialised and survives scene changes.
    static Ref<T> instance() {
        if (*applicationIsQuitting) return nullptr;
        if (!*_instance) InitInstance();
        return *_instance;
    }
    /// Never makes one.
    static bool IsInstanceExist() { return static_cast<bool>(*_instance); }
    static std::string GetTemplatePath() { return {}; }

    virtual void Init() {}
    virtual void DeInit() {}

    void OnDestroy() override {
        DeInit();
        *_instance = nullptr;
    }

protected:
    /// When set, the resource from which the instance is copied.
    static inline ClassWide<std::string> templatePath;
    static inline ClassWide<bool> applicationIsQuitting;

private:
    static void InitInstance() {
        *_instance = FindComponent<T>();
        if (!templatePath->empty()) {
            *_instance = Instantiate(*Resources::Load<SceneObject>(*templatePath)).template GetComponent<T>();
        }
        if (!*_instance) {
            // Registered before its OnCreate, which may itself ask for the instance.
            Assemble([] { *_instance = CreateObject(SingletonObjectName(typeid(T))).template AddComponent<T>(); });
        }
        const Ref<Singleton> settled = *_instance;
        settled->Init();
        KeepAcrossScenes(settled->Object());
    }

    static inline ClassWide<Ref<T>> _instance;
};

template <class T>
class SingletonDataAsset : public Tracked {
public:
    SingletonDataAsset() { _loaded->emplace_back(this); }

    /// The oldest asset of the type that is still loaded, or none.
    static Ref<T> Instance() {
        std::erase_if(*_loaded, [](const Ref<Tracked>& asset) { return !asset; });
        return _loaded->empty() ? nullptr : _loaded->front().template As<T>();
    }

private:
    static inline ClassWide<std::vector<Ref<Tracked>>> _loaded;
};
