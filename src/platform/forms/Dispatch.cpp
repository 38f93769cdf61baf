#include "platform/forms/Application.h"
#include "platform/forms/Form.h"

#include <cstdio>
#include <exception>

#include <vector>

namespace plat::detail {

namespace {

int depth = 0;

std::vector<std::unique_ptr<Form>>& pendingForms()
{
    static std::vector<std::unique_ptr<Form>> forms;
    return forms;
}

}  // namespace

Dispatch::Dispatch(bool fromToolkit) : fromToolkit_(fromToolkit)
{
    ++depth;
}

Dispatch::~Dispatch()
{
    if (depth > 1) {
        --depth;
        return;
    }
    // The outermost dispatch ends: destroy the windows unloaded meanwhile. The
    // depth stays up while they go, so that their widgets are released by the
    // toolkit's own deferred deletion (a widget may still be in its event).
    while (!pendingForms().empty()) {
        auto forms = std::move(pendingForms());
        pendingForms().clear();
        forms.clear();
    }
    depth = 0;
    // Outside the toolkit nothing can still be inside those widgets' events.
    if (!fromToolkit_)
        flushReleasedWidgets();
}

bool Dispatch::active()
{
    return depth > 0;
}

bool runFromToolkit(const std::function<void()>& call)
{
    Dispatch dispatch;
    try {
        call();
        return true;
    } catch (const std::exception& e) {
        reportUnhandledError(e.what());
    } catch (...) {
        reportUnhandledError("unknown error");
    }
    return false;
}

void destroyForm(std::unique_ptr<Form> form)
{
    if (!form)
        return;
    if (depth > 0)
        pendingForms().push_back(std::move(form));
    else
        form.reset();
}

}  // namespace plat::detail

namespace plat {

namespace {

std::function<void(const std::string&)>& unhandledHandler()
{
    static std::function<void(const std::string&)> handler;
    return handler;
}

}  // namespace

void setUnhandledErrorHandler(std::function<void(const std::string& what)> handler)
{
    unhandledHandler() = std::move(handler);
}

void resetUnhandledErrorHandler()
{
    unhandledHandler() = nullptr;
}

void reportUnhandledError(const std::string& what)
{
    if (unhandledHandler())
        unhandledHandler()(what);
    else
        std::fprintf(stderr, "Valmora: an error was not handled: %s\n", what.c_str());
}

}  // namespace plat
