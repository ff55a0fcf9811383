#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>

#include "engine/scene/Node.h"
#include "kiv/util/Format.h"

namespace dugout {

// The named values through which code and layouts meet: code puts them, a layout reads them as `$key`.
//
// Each type has a map of its own. An absent key gives the fallback in silence; a key that was only put as another
// type gives the fallback and a diagnostic.
class NodeContext {
public:
    // Holds "winWidth" and "winHeight", in design units, as they are on first use: `@key` in layouts.
    static NodeContext* sharedContext();

    // For previews: definitions read their testSet, csTest branches are built and controllers are not.
    bool getIsUseTestSet() const { return isUseTestSet_; }
    void setIsUseTestSet(bool use) { isUseTestSet_ = use; }

    void putStr(std::string_view key, std::string value);
    void putIntAsStr(std::string_view key, int64_t value);
    template <class... Args>
    void putFormatStr(std::string_view key, std::string_view pattern, const Args&... args) {
        putStr(key, KivUtils::format(pattern, args...));
    }
    std::string getStr(std::string_view key, std::string_view fallback = {}) const;
    bool containsStr(std::string_view key) const { return strings_.contains(key); }

    void putInt(std::string_view key, int value);
    int getInt(std::string_view key, int fallback = 0) const;
    void putLong(std::string_view key, int64_t value);
    int64_t getLong(std::string_view key, int64_t fallback = 0) const;
    void putFloat(std::string_view key, float value);
    float getFloat(std::string_view key, float fallback = 0) const;
    void putBool(std::string_view key, bool value);
    bool getBool(std::string_view key) const;

    // Pointers remember their type, and read back as it or as one of its bases. Putting null changes nothing.
    template <class T>
    void putPtr(std::string_view key, T* value) {
        if (value) put(ptrs_, key, Pointer::to(value));
    }
    template <class T>
    T* getPtr(std::string_view key) const {
        const Pointer* pointer = findPointer(ptrs_, key, "pointer");
        return pointer ? pointer->as<T>(key) : nullptr;
    }
    // Makes `key` another name of the pointer under `source`, if there is one.
    void aliasPtr(std::string_view key, std::string_view source);

    template <class T>
    void putSmartPtr(std::string_view key, const std::shared_ptr<T>& value) {
        if (value) put(smartPtrs_, key, Pointer::to(value.get(), value));
    }
    template <class T>
    std::shared_ptr<T> getSmartPtr(std::string_view key) const {
        const Pointer* pointer = findPointer(smartPtrs_, key, "shared pointer");
        T* typed = pointer ? pointer->as<T>(key) : nullptr;
        return typed ? std::shared_ptr<T>(pointer->owner, typed) : nullptr;
    }
    bool containsSmartPtr(std::string_view key) const { return smartPtrs_.contains(key); }

    // ctx.putHandler("okBtnHandler", {this, &X::onOkClick});
    void putHandler(std::string_view key, MenuHandler handler);
    MenuHandler getHandler(std::string_view key) const;
    void putCallFunc(std::string_view key, CallFunc call);
    CallFunc getCallFunc(std::string_view key) const;

private:
    template <class T>
    using Map = std::map<std::string, T, std::less<>>;

    struct Pointer {
        template <class T>
        static Pointer to(T* value, std::shared_ptr<const void> owner = nullptr) {
            return {const_cast<std::remove_const_t<T>*>(value), &typeid(T*),
                    [](void* address) { throw static_cast<T*>(address); }, std::move(owner)};
        }

        template <class T>
        T* as(std::string_view key) const {
            if (*type == typeid(T*) || *type == typeid(std::remove_const_t<T>*)) return static_cast<T*>(address);
            // A catch clause is the language's one way to convert to a base of a type known only at run time.
            try {
                raise(address);
            } catch (T* base) {
                return base;
            } catch (...) {
                reportMismatch(key, typeid(T*));
            }
            return nullptr;
        }
        void reportMismatch(std::string_view key, const std::type_info& wanted) const;

        void* address;
        const std::type_info* type;
        void (*raise)(void* address);
        std::shared_ptr<const void> owner;
    };

    static void put(Map<Pointer>& map, std::string_view key, Pointer pointer);
    const Pointer* findPointer(const Map<Pointer>& map, std::string_view key, const char* kind) const;
    template <class T>
    const T* find(const Map<T>& map, std::string_view key, const char* kind) const;
    const char* kindOf(std::string_view key) const;

    bool isUseTestSet_ = false;
    Map<std::string> strings_;
    Map<int> ints_;
    Map<int64_t> longs_;
    Map<float> floats_;
    Map<bool> bools_;
    Map<Pointer> ptrs_;
    Map<Pointer> smartPtrs_;
    Map<MenuHandler> handlers_;
    Map<CallFunc> callFuncs_;
};

}  // namespace dugout
