#pragma once
// The single instance of a window class. The program object owns one slot per
// window class; the first use creates and loads the window, unload destroys it,
// and the next use creates a fresh one with its design-time contents.
//
// The slot itself knows its window only as a Form, so that code which only
// shows, hides, moves or unloads a window needs no more than the window's
// class name; the typed accessors of FormSlot<T> need the window's header.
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

// Thrown on the first use of a slot that was given no way to make its window.
class FormNotInstalled : public std::logic_error {
public:
    FormNotInstalled() : std::logic_error("no window class was installed in this slot") {}
};

class FormSlotBase {
public:
    using FormFactory = std::function<std::unique_ptr<Form>()>;

    FormSlotBase() = default;
    explicit FormSlotBase(FormFactory factory) : factory_(std::move(factory)) {}
    FormSlotBase(const FormSlotBase&) = delete;
    FormSlotBase& operator=(const FormSlotBase&) = delete;
    ~FormSlotBase() { release(); }

    // The window, created and loaded first when it does not exist. Any use of
    // the window or of one of its controls goes through here. FormUnloaded
    // when its load handling unloaded it again.
    Form& form()
    {
        Form* f = loadForm();
        if (!f)
            throw FormUnloaded();
        return *f;
    }
    // Like form(), but nullptr when the load handling unloaded the window.
    Form* loadForm()
    {
        if (!form_) {
            if (!factory_)
                throw FormNotInstalled();
            form_ = factory_();
            Form* created = form_.get();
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
    Form* showForm()
    {
        Form* f = loadForm();
        if (f)
            f->show();
        return f;
    }

    bool isLoaded() const { return form_ != nullptr; }
    // The window when it exists, without creating it.
    Form* formIfLoaded() const { return form_.get(); }

    // Runs the window's unload handling and destroys it: at once outside any
    // event, else when the event (or EventScope) ends. Returns false when a
    // handler cancelled; true also when the window did not exist.
    bool unload()
    {
        if (!form_)
            return true;
        return form_->unload(Form::UnloadReason::Code);
    }

protected:
    void setFormFactory(FormFactory factory) { factory_ = std::move(factory); }

private:
    void releaseIf(Form* which)
    {
        if (form_.get() == which)
            release();
    }
    void release()
    {
        if (form_) {
            form_->releaseFromSlot = nullptr;
            detail::destroyForm(std::move(form_));
        }
    }

    FormFactory factory_;
    std::unique_ptr<Form> form_;
};

template <class T>
class FormSlot : public FormSlotBase {
public:
    using Factory = std::function<std::unique_ptr<T>()>;

    // A slot without a window class yet: install() gives it one before its
    // first use.
    FormSlot() = default;
    // The factory makes a new instance (for windows that need constructor
    // arguments, such as the program object).
    explicit FormSlot(Factory factory) { install(std::move(factory)); }

    void install(Factory factory)
    {
        setFormFactory([factory = std::move(factory)]() -> std::unique_ptr<Form> { return factory(); });
    }

    T& get() { return static_cast<T&>(form()); }
    T* operator->() { return &get(); }
    T& operator*() { return get(); }
    T* load() { return static_cast<T*>(loadForm()); }
    T* show() { return static_cast<T*>(showForm()); }
    T* ifLoaded() const { return static_cast<T*>(formIfLoaded()); }
};

}  // namespace plat
