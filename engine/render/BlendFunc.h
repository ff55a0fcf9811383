#pragma once

namespace dugout {

enum class BlendFactor {
    Zero,
    One,
    SrcColor,
    OneMinusSrcColor,
    SrcAlpha,
    OneMinusSrcAlpha,
    DstAlpha,
    OneMinusDstAlpha,
    DstColor,
    OneMinusDstColor,
    SrcAlphaSaturate,
};

// The default lays a premultiplied colour over what is there.
struct BlendFunc {
    BlendFactor src = BlendFactor::One;
    BlendFactor dst = BlendFactor::OneMinusSrcAlpha;

    bool operator==(const BlendFunc&) const = default;
};

inline constexpr BlendFunc kBlendNormal{};
inline constexpr BlendFunc kBlendReplace{BlendFactor::One, BlendFactor::Zero};
// Masks live in the frame buffer's alpha: the first narrows the mask to a shape, the second paints through it.
inline constexpr BlendFunc kBlendIntersectMask{BlendFactor::DstAlpha, BlendFactor::Zero};
inline constexpr BlendFunc kBlendThroughMask{BlendFactor::DstAlpha, BlendFactor::OneMinusDstAlpha};

}  // namespace dugout
