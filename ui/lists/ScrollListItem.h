/// A row of a scroll list, and the interface through which it is filled.
#pragma once

#include "engine/scene/Component.h"

class LayoutElement;

/// For the component that shows one datum of type T on a row.
template <class T>
class IScrollListItem {
public:
    virtual ~IScrollListItem() = default;
    virtual void SetData(T data) = 0;
    virtual T GetData() const = 0;
};

class ScrollListItem : public Component {
public:
    Ref<SceneObject> view;    ///< The row's visual part; may be none.
    Ref<Component> DataItem;  ///< What took the data; none when nothing on the object takes that type.

    template <class T>
    void Init(const T& data) {
        const auto item = GetComponent<IScrollListItem<T>>();
        if (item) item->SetData(data);
        DataItem = item.template As<Component>();
    }

    Ref<LayoutElement> Layout() const;
    void SetActiveView(bool active);
    /// A hidden row with a layout element leaves no gap.
    void SetActive(bool active);
};
