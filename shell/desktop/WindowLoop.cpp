/*
 * Runs the game from launch to shutdown, one frame after another. Each pass handles the waiting
 * SDL events, turning mouse and wheel into touches and keys into dialog actions, then updates the
 * shell and the wheel and, in the foreground, draws. Background state, the held button and the
 * wheel's finger are kept consistent, so a touch that began is either ended or cancelled when the
 * window is minimised.
 */
#include "shell/desktop/WindowLoop.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include <SDL.h>

#include "engine/audio/AudioEngine.h"
#include "engine/base/Clock.h"
#include "engine/render/Renderer.h"
#include "engine/render/Window.h"
#include "engine/scene/Application.h"
#include "engine/scene/Director.h"
#include "shell/desktop/DesktopShell.h"
#include "shell/desktop/TextDialog.h"

namespace dugout {
namespace {

constexpr int kMouseTouchId = 0;
constexpr std::chrono::milliseconds kBackgroundInterval{200};

Director* director() {
    return Director::sharedDirector();
}

void paste(TextDialog& dialog) {
    char* text = SDL_GetClipboardText();
    if (text) dialog.insert(text);
    // SDL allocates the text and leaves its release to the caller.
    SDL_free(text);
}

void edit(TextDialog& dialog, const SDL_Keysym& key) {
    switch (key.sym) {
        case SDLK_BACKSPACE: dialog.press(TextDialog::Key::Backspace); break;
        case SDLK_DELETE: dialog.press(TextDialog::Key::Delete); break;
        case SDLK_LEFT: dialog.press(TextDialog::Key::Left); break;
        case SDLK_RIGHT: dialog.press(TextDialog::Key::Right); break;
        case SDLK_HOME: dialog.press(TextDialog::Key::Home); break;
        case SDLK_END: dialog.press(TextDialog::Key::End); break;
        // Without Ctrl the key does nothing here, as the letter itself arrives as a text input
        // event.
        case SDLK_v:
            if (key.mod & KMOD_CTRL) paste(dialog);
            break;
        case SDLK_INSERT:
            if (key.mod & KMOD_SHIFT) paste(dialog);
            break;
        default: break;
    }
}

// When the event happened, on the client's clock. Events wait in the queue while a frame is made.
int64_t eventMs(Uint32 timestamp) {
    // Unsigned arithmetic keeps the age right when the tick counter wraps: 0x10 - 0xFFFFFFF0 is
    // 32. An event from tick 5000 handled at 5030 is dated 30 ms back.
    const Uint32 age = SDL_GetTicks() - timestamp;
    return Clock::nowMs() - static_cast<int64_t>(age);
}

}  // namespace

bool WindowLoop::run() {
    using Time = std::chrono::steady_clock;

    SDL_EnableScreenSaver();
    AudioEngine::sharedEngine()->open();
    // The viewport gets its size before the launch, so that the application can lay out its first
    // scene.
    director()->viewport().setFrameSize(window_.pixelSize());
    Renderer::get().setDrawing(true);

    const bool launched = application_.applicationDidFinishLaunching();
    // A failed launch skips the loop, but the shutdown below still runs.
    for (Time::time_point next = Time::now(); launched && !director()->hasEnded();) {
        for (SDL_Event event; SDL_PollEvent(&event);) handle(event);
        frame();
        const std::chrono::duration<float> interval(director()->getAnimationInterval());
        // The background pass is slower yet still polls events, which is how the return to the
        // foreground gets noticed.
        next += background_ ? kBackgroundInterval : std::chrono::duration_cast<Time::duration>(interval);
        // A late frame is not made up for.
        next = std::max(next, Time::now());
        std::this_thread::sleep_until(next);
    }

    director()->shutDown();
    Renderer::get().setDrawing(false);
    AudioEngine::sharedEngine()->close();
    return launched;
}

// The shell and the wheel are updated even while nothing is drawn. The frame size is read again
// before drawing, so a resized window takes effect in the same frame.
void WindowLoop::frame() {
    shell_.update();
    wheel_.update();
    if (background_ || !director()->isAnimating() || director()->hasEnded()) return;
    director()->viewport().setFrameSize(window_.pixelSize());
    director()->mainLoop();
    window_.swap();
    syncTextInput();
}

void WindowLoop::handle(const SDL_Event& event) {
    TouchDispatcher& touches = director()->touches();
    switch (event.type) {
        case SDL_QUIT: director()->end(); break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_MINIMIZED) setBackground(true);
            // A window that was maximised before comes back as maximised, not as restored.
            if (event.window.event == SDL_WINDOWEVENT_RESTORED || event.window.event == SDL_WINDOWEVENT_MAXIMIZED ||
                event.window.event == SDL_WINDOWEVENT_SHOWN) {
                setBackground(false);
            }
            break;
        case SDL_MOUSEBUTTONDOWN:
            // The button is tested first, so other buttons leave pressed_ alone. A second press
            // without a release begins no second touch.
            if (event.button.button != SDL_BUTTON_LEFT || std::exchange(pressed_, true)) break;
            // The wheel's finger is lifted before the mouse touch begins, so that the two do not
            // drag at once.
            wheel_.stop();
            touches.touchBegan(kMouseTouchId, toWorld(event.button.x, event.button.y), eventMs(event.button.timestamp));
            break;
        case SDL_MOUSEMOTION:
            if (pressed_) touches.touchMoved(kMouseTouchId, toWorld(event.motion.x, event.motion.y));
            break;
        case SDL_MOUSEBUTTONUP:
            // A release counts only if its press did. After the touch was cancelled by minimising,
            // a late release is ignored.
            if (event.button.button != SDL_BUTTON_LEFT || !std::exchange(pressed_, false)) break;
            touches.touchEnded(kMouseTouchId, toWorld(event.button.x, event.button.y));
            break;
        case SDL_MOUSEWHEEL:
            // Wheel and button exclude each other, and a list behind an open dialog must not
            // scroll.
            if (!pressed_ && !shell_.topDialog()) {
                wheel_.roll(toWorld(event.wheel.mouseX, event.wheel.mouseY), event.wheel.preciseY);
            }
            break;
        case SDL_KEYDOWN: onKey(event.key); break;
        case SDL_TEXTINPUT:
            if (TextDialog* dialog = shell_.textDialog()) dialog->insert(event.text.text);
            break;
        case SDL_TEXTEDITING:
            if (TextDialog* dialog = shell_.textDialog()) dialog->setComposition(event.edit.text);
            break;
        default: break;
    }
}

void WindowLoop::onKey(const SDL_KeyboardEvent& key) {
    if (TextDialog* dialog = shell_.textDialog()) edit(*dialog, key.keysym);
    // Editing keys repeat while held, but Esc and Enter do not, so holding one cannot go on to
    // close the next dialog.
    if (key.repeat) return;
    if (key.keysym.sym == SDLK_ESCAPE) shell_.pressBack();
    if (key.keysym.sym == SDLK_RETURN || key.keysym.sym == SDLK_KP_ENTER) {
        if (Dialog* dialog = shell_.topDialog()) dialog->confirm();
    }
}

void WindowLoop::setBackground(bool background) {
    // Several window events can report the same change; only the first one reaches the
    // application.
    if (background == std::exchange(background_, background)) return;
    if (!background) {
        application_.applicationWillEnterForeground();
        return;
    }
    // Both touches are cancelled before the application is told, so it does not go into the
    // background in the middle of a drag.
    wheel_.stop();
    if (std::exchange(pressed_, false)) director()->touches().touchCancelled(kMouseTouchId);
    application_.applicationDidEnterBackground();
}

// The input method is on only while a text dialog is open; otherwise it would swallow keys.
void WindowLoop::syncTextInput() {
    const TextDialog* dialog = shell_.textDialog();
    // Nothing is done while the input method already matches the dialog, so it is not restarted
    // every frame.
    if ((dialog != nullptr) == (SDL_IsTextInputActive() == SDL_TRUE)) return;
    if (!dialog) {
        SDL_StopTextInput();
        return;
    }
    const Rect field = dialog->fieldBounds();
    // SDL takes the area in window units, while the viewport works in pixels. With 2 pixels to a
    // unit the factor is 0.5.
    const float unitsPerPixel = 1 / window_.toPixels({1, 1}).x;
    // World y grows upwards and window y downwards, so the top left corner is taken at maxY and
    // the bottom right one at y.
    const Vec2 from = director()->viewport().worldToWindow({field.x, field.maxY()}) * unitsPerPixel;
    const Vec2 size = director()->viewport().worldToWindow({field.maxX(), field.y}) * unitsPerPixel - from;
    const SDL_Rect area{static_cast<int>(from.x), static_cast<int>(from.y), static_cast<int>(size.x),
                        static_cast<int>(size.y)};
    SDL_SetTextInputRect(&area);
    SDL_StartTextInput();
}

Vec2 WindowLoop::toWorld(int x, int y) const {
    // The mouse comes in window units and has to become pixels first: with 2 pixels to a unit,
    // (100, 50) is (200, 100).
    return director()->viewport().windowToWorld(window_.toPixels({static_cast<float>(x), static_cast<float>(y)}));
}

}  // namespace dugout
