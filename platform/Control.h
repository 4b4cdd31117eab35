// What all controls have in common. Controls made later lie above those made earlier, and follow
// them when Tab moves the focus.
#pragma once

#include <functional>
#include <memory>
#include <string>

class QWidget;

using TNotifyEvent = std::function<void()>;

// In pixels, within the parent.
struct TRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

class TControl {
public:
    TControl(const TControl&) = delete;
    TControl& operator=(const TControl&) = delete;
    virtual ~TControl();

    // A negative width or height is held at 0.
    void SetBounds(const TRect& bounds);
    void SetVisible(bool visible);
    void SetEnabled(bool enabled);

    bool Focused() const;
    void SetFocus();
    void FollowInTabOrder(const TControl& previous);

    // For the layer's own use.
    QWidget* Widget() const { return widget_.get(); }
    virtual QWidget* ChildArea() const { return Widget(); }

protected:
    // The name becomes the widget's object name. Only a form has no parent.
    TControl(std::unique_ptr<QWidget> widget, const TControl* parent, const std::string& name);

    template <typename Class>
    Class& As() const {
        return static_cast<Class&>(*widget_);
    }

private:
    std::unique_ptr<QWidget> widget_;
};
