#pragma once
// The single instance of a window class. The program object owns one slot per
// window class; the first use creates and loads the window, unload destroys it,
// and the next use creates a fresh one with its design-time contents.
#include "platform/forms/Form.h"

#include <functional>
#include <memory>
#include <stdexcept>

namespace plat {

// Thrown by FormSlot::get() when the window unloaded itself while it loaded.
class FormUnloaded : public std::runtime_error {
public:
    FormUnloaded() : std::runtime_error("the window was unloaded while it loaded") {}
};

template <class T>
class FormSlot {
public:
    using Factory = std::function<std::unique_ptr<T>()>;

    // The factory makes a new instance (for windows that need constructor
    // arguments, such as the program object).
    explicit FormSlot(Factory factory) : factory_(std::move(factory)) {}
    FormSlot() : factory_([] { return std::make_unique<T>(); }) {}
    FormSlot(const FormSlot&) = delete;
    FormSlot& operator=(const FormSlot&) = delete;
    ~FormSlot() { release(); }

    // The window, created and loaded first when it does not exist. Any use of
    // the window or of one of its controls goes through here. FormUnloaded
    // when its load handling unloaded it again.
    T& get()
    {
        T* form = load();
        if (!form)
            throw FormUnloaded();
        return *form;
    }
    T* operator->() { return &get(); }
    T& operator*() { return get(); }

    // Like get(), but nullptr when the load handling unloaded the window.
    T* load()
    {
        if (!form_) {
            form_ = factory_();
            T* created = form_.get();
            form_->releaseFromSlot = [this, created] { releaseIf(created); };
            form_->load();
            // A load handling that unloaded its own window (a failing check
            // before it is shown) leaves no window behind.
            if (form_ && form_.get() == created && form_->unloadedWhileLoading()) {
                release();
                return nullptr;
            }
        }
        return form_.get();
    }
    // Loads the window when needed and shows it (nothing when it unloaded
    // itself while loading). Returns the window or nullptr.
    T* show()
    {
        T* form = load();
        if (form)
            form->show();
        return form;
    }

    bool isLoaded() const { return form_ != nullptr; }
    // The window when it exists, without creating it.
    T* ifLoaded() const { return form_.get(); }

    // Runs the window's unload handling and destroys it: at once outside any
    // event, else when the event (or EventScope) ends. Returns false when a
    // handler cancelled; true also when the window did not exist.
    bool unload()
    {
        if (!form_)
            return true;
        return form_->unload(Form::UnloadReason::Code);
    }

private:
    void releaseIf(T* which)
    {
        if (form_.get() == which)
            release();
    }
    void release()
    {
        if (form_) {
            form_->releaseFromSlot = nullptr;
            detail::destroyForm(std::unique_ptr<Form>(form_.release()));
        }
    }

    Factory factory_;
    std::unique_ptr<T> form_;
};

}  // namespace plat
