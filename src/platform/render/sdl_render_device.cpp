#include "platform/render/sdl_render_device.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "platform/core/log.h"
#include "platform/render/mesh_builder.h"
#include "platform/render/texture.h"

namespace eng {

namespace {
constexpr std::uint64_t kEvictAfterFrames = 120;

SDL_Color ToSdl(Color c) {
    auto b = [](float v) { return static_cast<Uint8>(math::Clamp01(v) * 255.0f + 0.5f); };
    return {b(c.r), b(c.g), b(c.b), b(c.a)};
}
}  // namespace

const char* SdlRenderDevice::FontPath(bool bold) {
    return bold ? "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"
                : "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
}

SdlRenderDevice::SdlRenderDevice(SDL_Renderer* renderer)
    : renderer_(renderer), shapes_(renderer), images_(renderer) {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_RendererInfo info;
    software_ = SDL_GetRendererInfo(renderer_, &info) != 0 || (info.flags & SDL_RENDERER_SOFTWARE) != 0 ||
                std::string_view(info.name) == "software";
    turnsCopies_ = !software_;
    UpdateOutputSize();
}

std::unique_ptr<SdlRenderDevice> SdlRenderDevice::CreateOffscreen(int width, int height) {
    // No alpha channel (a screen has none): SDL blends onto it about twice as fast.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGB888);
    if (!s) {
        Log::Error(std::string("Off-screen surface failed: ") + SDL_GetError());
        return nullptr;
    }
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(s);
    if (!r) {
        Log::Error(std::string("Software renderer failed: ") + SDL_GetError());
        SDL_FreeSurface(s);
        return nullptr;
    }
    auto dev = std::make_unique<SdlRenderDevice>(r);
    dev->surface_ = s;
    dev->ownsRenderer_ = true;
    return dev;
}

SdlRenderDevice::~SdlRenderDevice() {
    shapes_.Clear();
    images_.Clear();
    for (auto& [k, e] : texts_) {
        if (e.fill) SDL_DestroyTexture(e.fill);
        if (e.outline) SDL_DestroyTexture(e.outline);
    }
    for (auto& [k, e] : textures_) SDL_DestroyTexture(e.texture);
    for (auto& [k, f] : fonts_) TTF_CloseFont(f);
    if (ttfReady_) TTF_Quit();
    if (ownsRenderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
}

void SdlRenderDevice::UpdateOutputSize() {
    if (SDL_GetRendererOutputSize(renderer_, &width_, &height_) != 0 && surface_) {
        width_ = surface_->w;
        height_ = surface_->h;
    }
}

void SdlRenderDevice::Clear(Color color) {
    FlushBatch();
    SDL_Color c = ToSdl(color);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, 255);
    if (hidden_.empty()) {
        if (surface_ && surface_->format->format == SDL_PIXELFORMAT_RGB888) {
            // The whole target, whatever the clip.
            const SDL_Rect all{0, 0, width_, height_};
            SDL_RenderFlush(renderer_);
            FillTarget(&all, 1, all, {c.r, c.g, c.b, 255});
        } else {
            SDL_RenderClear(renderer_);
        }
        return;
    }
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    Fill({0, 0, width_, height_});
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

// ---------------- Hidden pixels ----------------

void SdlRenderDevice::SetHidden(const std::vector<PixelRect>& rects) {
    FlushBatch();
    hidden_.clear();
    for (const PixelRect& r : rects)
        if (r.w > 0 && r.h > 0) hidden_.push_back({r.x, r.y, r.w, r.h});
}

bool SdlRenderDevice::Hidden(const SDL_Rect& box) const {
    for (const SDL_Rect& h : hidden_)
        if (box.x >= h.x && box.y >= h.y && box.x + box.w <= h.x + h.w && box.y + box.h <= h.y + h.h)
            return true;
    return false;
}

void SdlRenderDevice::VisibleParts(const SDL_Rect& rect, std::vector<SDL_Rect>& out) const {
    constexpr std::size_t kMaxParts = 24;
    out.assign(1, rect);
    for (const SDL_Rect& h : hidden_) {
        for (std::size_t i = 0; i < out.size();) {
            const SDL_Rect p = out[i];
            SDL_Rect x;
            if (!SDL_IntersectRect(&p, &h, &x)) {
                ++i;
                continue;
            }
            // The part's pieces above, below, left and right of the hidden one take its place.
            out[i] = out.back();
            out.pop_back();
            if (x.y > p.y) out.push_back({p.x, p.y, p.w, x.y - p.y});
            if (x.y + x.h < p.y + p.h) out.push_back({p.x, x.y + x.h, p.w, p.y + p.h - x.y - x.h});
            if (x.x > p.x) out.push_back({p.x, x.y, x.x - p.x, x.h});
            if (x.x + x.w < p.x + p.w) out.push_back({x.x + x.w, x.y, p.x + p.w - x.x - x.w, x.h});
        }
        if (out.size() > kMaxParts) {
            out.assign(1, rect);
            return;
        }
    }
}

void SdlRenderDevice::Fill(const SDL_Rect& rect) {
    if (hidden_.empty()) {
        FillRects(&rect, 1);
        return;
    }
    VisibleParts(rect, parts_);
    if (!parts_.empty()) FillRects(parts_.data(), parts_.size());
}

void SdlRenderDevice::FillRects(const SDL_Rect* rects, std::size_t count) {
    Uint8 r, g, b, a;
    SDL_BlendMode mode;
    SDL_GetRenderDrawColor(renderer_, &r, &g, &b, &a);
    SDL_GetRenderDrawBlendMode(renderer_, &mode);
    if (!surface_ || surface_->format->format != SDL_PIXELFORMAT_RGB888 ||
        (mode != SDL_BLENDMODE_BLEND && mode != SDL_BLENDMODE_NONE)) {
        SDL_RenderFillRects(renderer_, rects, static_cast<int>(count));
        return;
    }
    if (mode == SDL_BLENDMODE_BLEND && a == 0) return;
    SDL_RenderFlush(renderer_);  // what was asked before lies under it
    FillTarget(rects, count, clip_ ? *clip_ : SDL_Rect{0, 0, width_, height_},
               {r, g, b, mode == SDL_BLENDMODE_NONE ? Uint8{255} : a});
}

void SdlRenderDevice::FillTarget(const SDL_Rect* rects, std::size_t count, const SDL_Rect& bounds,
                                 SDL_Color c) {
    // On the off-screen target, filled here with the same sums as SDL's, so the same pixels:
    // SDL fills with stores that pass the cache by, so that every blend drawn over the fill
    // waits for memory; and its blending loop takes several times as long per pixel.
    auto rowAt = [this](int x, int y) {
        return reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface_->pixels) + y * surface_->pitch) + x;
    };
    const Uint8 r = c.r, g = c.g, b = c.b, a = c.a;
    if (a == 255) {
        // The first row stored pixel by pixel, the others copied from it.
        const Uint32 value = Uint32{r} << 16 | Uint32{g} << 8 | b;
        for (std::size_t i = 0; i < count; ++i) {
            SDL_Rect part;
            if (!SDL_IntersectRect(&rects[i], &bounds, &part)) continue;
            Uint32* first = rowAt(part.x, part.y);
            const auto w = static_cast<std::size_t>(part.w);
            std::fill_n(first, w, value);
            for (int y = part.y + 1; y < part.y + part.h; ++y) std::memcpy(rowAt(part.x, y), first, w * 4);
        }
        return;
    }
    // The colour weighted by its alpha, plus the pixel's weighted by the rest, each rounded down.
    const Uint32 inva = 255u - a;
    const Uint32 colour = (r * Uint32{a} / 255) << 16 | (g * Uint32{a} / 255) << 8 | (b * Uint32{a} / 255);
    // Four pixels at a time, each channel in a 16-bit lane: a product of two bytes fits a lane, and
    // (v + 1 + (v >> 8)) >> 8 is v / 255 for all of them.
    typedef Uint32 Pixels4 __attribute__((vector_size(16)));
    typedef Uint16 Lanes8 __attribute__((vector_size(16)));
    auto div255 = [](Lanes8 v) { return (v + 1 + (v >> 8)) >> 8; };
    const auto inva8 = static_cast<Uint16>(inva);
    auto blend4 = [&](Pixels4 d) {
        const Lanes8 rb = reinterpret_cast<Lanes8>(d & 0x00ff00ffu) * inva8;   // blue and red lanes
        const Lanes8 gg = reinterpret_cast<Lanes8>((d >> 8) & 0xffu) * inva8;  // green, and zero
        return (d & 0xff000000u) | (reinterpret_cast<Pixels4>(div255(rb)) +
                                    (reinterpret_cast<Pixels4>(div255(gg)) << 8) + colour);
    };
    for (std::size_t i = 0; i < count; ++i) {
        SDL_Rect part;
        if (!SDL_IntersectRect(&rects[i], &bounds, &part)) continue;
        for (int y = part.y; y < part.y + part.h; ++y) {
            Uint32* row = rowAt(part.x, y);
            int x = 0;
            for (; x + 4 <= part.w; x += 4) {
                Pixels4 d;
                std::memcpy(&d, row + x, sizeof d);
                d = blend4(d);
                std::memcpy(row + x, &d, sizeof d);
            }
            for (; x < part.w; ++x) {
                Pixels4 d{row[x], 0, 0, 0};
                row[x] = blend4(d)[0];
            }
        }
    }
}

void SdlRenderDevice::Copy(SDL_Texture* texture, const SDL_Rect* src, const SDL_Rect& dst) {
    if (hidden_.empty()) {
        SDL_RenderCopy(renderer_, texture, src, &dst);
        return;
    }
    const SDL_Rect from = src ? *src : SDL_Rect{0, 0, dst.w, dst.h};
    VisibleParts(dst, parts_);
    for (const SDL_Rect& p : parts_) {
        SDL_Rect part{from.x + (p.x - dst.x), from.y + (p.y - dst.y), p.w, p.h};
        SDL_RenderCopy(renderer_, texture, &part, &p);
    }
}

void SdlRenderDevice::DrawSpans(const SDL_Vertex* tri) {
    // As SDL's software rasteriser takes them: the corners cut to whole pixels, the pixels whose
    // centres lie inside, and of those on an edge, the ones on a left edge (horizontal edges,
    // between whole pixels, pass no centre). Triangles sharing an edge then neither overlap nor
    // leave a gap. Worked out in whole numbers, at half-pixel steps: every triangle asking about
    // an edge gets the same answer.
    struct Corner {
        std::int64_t x, y;
    };
    Corner p[3];
    for (int i = 0; i < 3; ++i)
        p[i] = {2 * static_cast<std::int64_t>(tri[i].position.x),
                2 * static_cast<std::int64_t>(tri[i].position.y)};
    const std::int64_t top = std::min({p[0].y, p[1].y, p[2].y}), bottom = std::max({p[0].y, p[1].y, p[2].y});
    // Rows whose centre 2y+1 lies between the top and the bottom.
    const int y0 = static_cast<int>(std::clamp<std::int64_t>(top / 2, 0, height_));
    const int y1 = static_cast<int>(std::clamp<std::int64_t>(bottom / 2, 0, height_));
    // The least x whose centre lies at or right of an edge on row y: (2x+1)*dy >= n.
    auto ceilDiv = [](std::int64_t a, std::int64_t b) { return a >= 0 ? (a + b - 1) / b : -((-a) / b); };
    spans_.clear();
    for (int y = y0; y < y1; ++y) {
        const std::int64_t yc = 2 * static_cast<std::int64_t>(y) + 1;
        std::int64_t from[2];  // the first pixel at or right of each crossing edge
        double at[2];
        int found = 0;
        for (int e = 0; e < 3 && found < 2; ++e) {
            Corner a = p[e], b = p[(e + 1) % 3];
            if (a.y > b.y) std::swap(a, b);
            if (!(a.y < yc && yc < b.y)) continue;
            const std::int64_t dy = b.y - a.y, n = a.x * dy + (b.x - a.x) * (yc - a.y);
            from[found] = ceilDiv(n - dy, 2 * dy);
            at[found] = static_cast<double>(n) / static_cast<double>(dy);
            ++found;
        }
        if (found < 2) continue;
        const int l = at[0] <= at[1] ? 0 : 1;
        const int x0 = static_cast<int>(std::clamp<std::int64_t>(from[l], 0, width_));
        const int x1 = static_cast<int>(std::clamp<std::int64_t>(from[1 - l], 0, width_));
        if (x1 <= x0) continue;
        // Rows of the same run make one taller rectangle.
        if (!spans_.empty()) {
            SDL_Rect& last = spans_.back();
            if (last.x == x0 && last.w == x1 - x0 && last.y + last.h == y) {
                ++last.h;
                continue;
            }
        }
        spans_.push_back({x0, y, x1 - x0, 1});
    }
    if (spans_.empty()) return;
    if (!hidden_.empty()) {
        rows_.swap(spans_);
        spans_.clear();
        for (const SDL_Rect& r : rows_) {
            VisibleParts(r, parts_);
            spans_.insert(spans_.end(), parts_.begin(), parts_.end());
        }
        if (spans_.empty()) return;
    }
    const SDL_Color c = tri[0].color;
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    FillRects(spans_.data(), spans_.size());
}

void SdlRenderDevice::DrawBatchPieces(SDL_Texture* tex) {
    // Triangles wholly hidden are left out; small ones are drawn as they are; on the software
    // renderer, large plain opaque ones are filled row by row (see-through ones are blended by
    // SDL with sums of its own, kept so that pictures stay as they were); the few other large ones that reach
    // a hidden rectangle are drawn once in each visible part of their box, clipped to it (the same pixels
    // there, none elsewhere). All in their order, each call given only the vertices it draws.
    constexpr float kLarge = 64 * 64;
    constexpr float kSpans = 24 * 24;  // below this, a scratch picture costs little
    smallRun_.clear();
    auto drawRun = [&] {
        if (!smallRun_.empty())
            SDL_RenderGeometry(renderer_, tex, smallRun_.data(), static_cast<int>(smallRun_.size()), nullptr,
                               0);
        smallRun_.clear();
    };
    for (std::size_t i = 0; i + 2 < batchIndices_.size(); i += 3) {
        const SDL_Vertex tri[3] = {batch_[static_cast<std::size_t>(batchIndices_[i])],
                                   batch_[static_cast<std::size_t>(batchIndices_[i + 1])],
                                   batch_[static_cast<std::size_t>(batchIndices_[i + 2])]};
        const SDL_FPoint &a = tri[0].position, &b = tri[1].position, &c = tri[2].position;
        const float x0 = std::min({a.x, b.x, c.x}), x1 = std::max({a.x, b.x, c.x});
        const float y0 = std::min({a.y, b.y, c.y}), y1 = std::max({a.y, b.y, c.y});
        const bool sane = std::isfinite(x0 + x1 + y0 + y1) && x1 - x0 < 1e6f && y1 - y0 < 1e6f &&
                          std::fabs(x0) < 1e6f && std::fabs(y0) < 1e6f;
        if (!sane) {
            smallRun_.insert(smallRun_.end(), tri, tri + 3);
            continue;
        }
        const SDL_Rect box{static_cast<int>(std::floor(x0)) - 1, static_cast<int>(std::floor(y0)) - 1,
                           static_cast<int>(std::ceil(x1 - x0)) + 3,
                           static_cast<int>(std::ceil(y1 - y0)) + 3};
        if (Hidden(box)) continue;
        auto same = [](SDL_Color a, SDL_Color b) {
            return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
        };
        if (software_ && !tex && (x1 - x0) * (y1 - y0) >= kSpans && tri[0].color.a == 255 &&
            same(tri[0].color, tri[1].color) && same(tri[0].color, tri[2].color)) {
            drawRun();
            DrawSpans(tri);
            continue;
        }
        VisibleParts(box, parts_);
        const bool reached = parts_.size() != 1 || parts_[0].w != box.w || parts_[0].h != box.h;
        if (!reached || (x1 - x0) * (y1 - y0) < kLarge) {
            smallRun_.insert(smallRun_.end(), tri, tri + 3);
            continue;
        }
        drawRun();  // the ones before it first: triangles are drawn in their order
        for (SDL_Rect part : parts_) {
            if (clip_ && !SDL_IntersectRect(&part, &*clip_, &part)) continue;
            SDL_RenderSetClipRect(renderer_, &part);
            SDL_RenderGeometry(renderer_, tex, tri, 3, nullptr, 0);
        }
        SDL_RenderSetClipRect(renderer_, clip_ ? &*clip_ : nullptr);
    }
    drawRun();
}

bool SdlRenderDevice::OpaqueCover(const ShapeDesc& s, PixelRect& cover) const {
    const Color32 fill = Color32::From(s.fill), rim = Color32::From(s.outlineColor);
    if (fill.a != 255) return false;
    // Far off the target or broken, it is not drawn.
    if (!std::isfinite(s.center.x) || !std::isfinite(s.center.y) || !(std::fabs(s.size.x) < 1e6f) ||
        !(std::fabs(s.size.y) < 1e6f) || std::fabs(s.center.x) > 1e6f || std::fabs(s.center.y) > 1e6f)
        return false;
    if (s.kind == ShapeKind::Rect && s.outline <= 0) {
        // Whole pixels: the rectangle DrawShape fills.
        auto px = [](float v) { return static_cast<int>(std::floor(v + 0.5f)); };
        int x0 = px(s.center.x - 0.5f * s.size.x), x1 = px(s.center.x + 0.5f * s.size.x);
        int y0 = px(s.center.y - 0.5f * s.size.y), y1 = px(s.center.y + 0.5f * s.size.y);
        cover = {x0, y0, x1 - x0, y1 - y0};
        return cover.w > 0 && cover.h > 0;
    }
    if (s.kind != ShapeKind::Rect && s.kind != ShapeKind::RoundedRect) return false;
    // The picture (or its slices): two pixels in from its sides (its room and its smooth edge),
    // the outline if that is not opaque, and the corners along the longer side.
    long deg = std::isfinite(s.degrees) ? std::lround(std::fmod(s.degrees, 360.0f)) : 0;
    if (deg % 180 != 0) return false;
    const float w = std::round(s.size.x * 4) / 4, h = std::round(s.size.y * 4) / 4;
    const int width = static_cast<int>(std::ceil(w)) + 2, height = static_cast<int>(std::ceil(h)) + 2;
    const int x = static_cast<int>(std::floor(s.center.x - 0.5f * static_cast<float>(width) + 0.5f));
    const int y = static_cast<int>(std::floor(s.center.y - 0.5f * static_cast<float>(height) + 0.5f));
    const float corner =
        s.kind == ShapeKind::RoundedRect ? std::min({s.cornerRadius, 0.5f * w, 0.5f * h}) : 0.0f;
    int in = 2 + (s.outline > 0 && rim.a != 255 ? static_cast<int>(std::ceil(s.outline)) : 0);
    int inX = in, inY = in;
    (width >= height ? inX : inY) += static_cast<int>(std::ceil(corner));
    cover = {x + inX, y + inY, width - 2 * inX, height - 2 * inY};
    return cover.w > 0 && cover.h > 0;
}

void SdlRenderDevice::DrawTriangles(const Vertex* v, int n, const int* idx, int ni,
                                    const Texture2D* texture) {
    if (texture != batchTexture_) FlushBatch();
    batchTexture_ = texture;
    int base = static_cast<int>(batch_.size());
    for (int i = 0; i < n; ++i) {
        SDL_Color c = ToSdl(v[i].color);
        batchOpaque_ = batchOpaque_ && c.a == 255;
        batch_.push_back({{v[i].position.x, v[i].position.y}, c, {v[i].uv.x, v[i].uv.y}});
    }
    for (int i = 0; i < ni; ++i) batchIndices_.push_back(base + idx[i]);
}

void SdlRenderDevice::FlushBatch() {
    if (!batchIndices_.empty()) {
        SDL_Texture* tex = batchTexture_ ? Upload(*batchTexture_) : nullptr;
        // Opaque shapes need no blending: the software rasteriser then fills instead of mixing.
        bool opaque = batchOpaque_ && !tex;
        if (opaque) SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
        if (hidden_.empty() && (tex || !software_)) {
            SDL_RenderGeometry(renderer_, tex, batch_.data(), static_cast<int>(batch_.size()),
                               batchIndices_.data(), static_cast<int>(batchIndices_.size()));
        } else {
            DrawBatchPieces(tex);
        }
        if (opaque) SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    }
    batch_.clear();
    batchIndices_.clear();
    batchTexture_ = nullptr;
    batchOpaque_ = true;
}

void SdlRenderDevice::DrawShape(const ShapeDesc& s) {
    if (s.fill.a <= 0 && (s.outline <= 0 || s.outlineColor.a <= 0)) return;
    // Off the target (or broken by a body flung to infinity): no picture to make.
    float reach = 0.5f * (std::fabs(s.size.x) + std::fabs(s.size.y));
    if (!std::isfinite(s.center.x) || !std::isfinite(s.center.y) || !std::isfinite(reach) ||
        s.center.x + reach < 0 || s.center.y + reach < 0 || s.center.x - reach > static_cast<float>(width_) ||
        s.center.y - reach > static_cast<float>(height_))
        return;
    FlushBatch();
    if (s.kind == ShapeKind::Rect && s.outline <= 0) {
        // Bands of gradients and plain boxes: a rectangle fill is the cheapest thing SDL draws.
        SDL_Color c = ToSdl(s.fill);
        // Cut to a little beyond the target, so that the whole pixels fit an int.
        auto px = [](float v, int limit) {
            return static_cast<int>(std::clamp(std::floor(v + 0.5f), -1.0f, static_cast<float>(limit + 1)));
        };
        int x0 = px(s.center.x - 0.5f * s.size.x, width_), x1 = px(s.center.x + 0.5f * s.size.x, width_);
        int y0 = px(s.center.y - 0.5f * s.size.y, height_), y1 = px(s.center.y + 0.5f * s.size.y, height_);
        SDL_Rect r{x0, y0, x1 - x0, y1 - y0};
        SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
        if (c.a == 255) SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
        Fill(r);
        if (c.a == 255) SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
        return;
    }
    ShapeCache::Slices slices;
    if (SDL_Texture* core = shapes_.GetCore(s, slices)) {
        DrawSliced(core, slices);
        return;
    }
    if (turnsCopies_) {
        Vec2 center, size;
        if (SDL_Texture* tex = shapes_.GetScalable(s, center, size)) {
            CopyTurned(tex, center, size, s.kind == ShapeKind::Circle ? 0.0f : s.degrees);
            return;
        }
    }
    PixelRect where;
    if (SDL_Texture* tex = shapes_.Get(s, where)) {
        SDL_Rect dst{where.x, where.y, where.w, where.h};
        Copy(tex, nullptr, dst);
        return;
    }
    // Too large to keep as a picture: triangles, as any other shape.
    MeshBuilder mesh;
    mesh.ShapeTriangles(s);
    DrawTriangles(mesh.vertices.data(), static_cast<int>(mesh.vertices.size()), mesh.indices.data(),
                  static_cast<int>(mesh.indices.size()), nullptr);
}

void SdlRenderDevice::CopyTurned(SDL_Texture* tex, Vec2 center, Vec2 size, float degrees) {
    const SDL_FRect dst{center.x - 0.5f * size.x, center.y - 0.5f * size.y, size.x, size.y};
    // Turned, it reaches at most its diagonal from its centre.
    const float reach = 0.5f * std::sqrt(size.x * size.x + size.y * size.y) + 1;
    if (Hidden({static_cast<int>(std::floor(center.x - reach)),
                static_cast<int>(std::floor(center.y - reach)), static_cast<int>(std::ceil(2 * reach)) + 1,
                static_cast<int>(std::ceil(2 * reach)) + 1}))
        return;
    if (degrees == 0)
        SDL_RenderCopyF(renderer_, tex, nullptr, &dst);
    else
        SDL_RenderCopyExF(renderer_, tex, nullptr, &dst, degrees, nullptr, SDL_FLIP_NONE);
}

void SdlRenderDevice::DrawSliced(SDL_Texture* core, const ShapeCache::Slices& sl) {
    // Along one axis: the core's first run, copies of its middle run, its last run; or the core
    // whole when that axis is not cut.
    using Run = SliceRun;
    auto runs = [](int whole, int coreSize, int cut, std::vector<Run>& out) {
        out.clear();
        if (cut == 0) {
            out.push_back({0, 0, whole, false});
            return;
        }
        out.push_back({0, 0, cut, false});
        const int step = coreSize - 2 * cut;
        for (int at = cut; at < whole - cut; at += step)
            out.push_back({cut, at, std::min(step, whole - cut - at), true});
        out.push_back({coreSize - cut, whole - cut, cut, false});
    };
    runs(sl.whole.w, sl.coreWidth, sl.cutX, runsX_);
    runs(sl.whole.h, sl.coreHeight, sl.cutY, runsY_);
    const bool filled = sl.cutX > 0 && sl.cutY > 0;
    for (const Run& y : runsY_)
        for (const Run& x : runsX_) {
            if (filled && x.middle && y.middle && sl.middle.a == 255) continue;  // the fill below
            SDL_Rect src{x.from, y.from, x.length, y.length};
            SDL_Rect dst{sl.whole.x + x.to, sl.whole.y + y.to, x.length, y.length};
            Copy(core, &src, dst);
        }
    if (filled && sl.middle.a == 255) {
        // Opaque, the middle is one plain fill of the colour its pixels have.
        SDL_Rect r{sl.whole.x + sl.cutX, sl.whole.y + sl.cutY, sl.whole.w - 2 * sl.cutX,
                   sl.whole.h - 2 * sl.cutY};
        SDL_SetRenderDrawColor(renderer_, sl.middle.r, sl.middle.g, sl.middle.b, 255);
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
        Fill(r);
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    }
}

void SdlRenderDevice::DrawImage(const ImageDesc& img) {
    if (!img.texture || img.tint.a <= 0) return;
    const Vec2* c = img.corners;
    float left = c[0].x, right = c[0].x, top = c[0].y, bottom = c[0].y;
    for (int i = 0; i < 4; ++i) {
        if (!std::isfinite(c[i].x) || !std::isfinite(c[i].y)) return;
        left = std::min(left, c[i].x), right = std::max(right, c[i].x);
        top = std::min(top, c[i].y), bottom = std::max(bottom, c[i].y);
    }
    if (right <= 0 || bottom <= 0 || left >= static_cast<float>(width_) || top >= static_cast<float>(height_))
        return;
    auto same = [](float a, float b) { return std::fabs(a - b) <= 1e-3f; };
    bool unturned =
        same(c[0].y, c[1].y) && same(c[2].y, c[3].y) && same(c[0].x, c[3].x) && same(c[1].x, c[2].x);
    if (!unturned) {
        if (!DrawTurnedImage(img)) ImageTriangles(img);
        return;
    }
    // Every corner rounded the same way: a quad's edge lands where its neighbour's does.
    auto px = [](float v) { return std::floor(v + 0.5f); };
    float x0 = px(std::min(c[0].x, c[1].x)), x1 = px(std::max(c[0].x, c[1].x));
    float y0 = px(std::min(c[0].y, c[3].y)), y1 = px(std::max(c[0].y, c[3].y));
    if (x1 <= x0 || y1 <= y0) return;
    ImagePart part;
    part.uvMin = img.uvMin;
    part.uvMax = img.uvMax;
    part.width = static_cast<int>(x1 - x0);
    part.height = static_cast<int>(y1 - y0);
    // Mirrored when the part's right lies left of its left, or its top below its bottom.
    part.flipX = c[1].x < c[0].x;
    part.flipY = c[3].y > c[0].y;
    part.repeat = img.repeat;
    SDL_Color tint = ToSdl(img.tint);
    part.tint = {tint.r, tint.g, tint.b, 255};
    SDL_Texture* tex = images_.Get(*img.texture, part);
    if (!tex) return ImageTriangles(img);  // too large to keep as a picture
    FlushBatch();
    // The colour is in the picture; only a fading picture is modulated (its alpha).
    SDL_SetTextureAlphaMod(tex, tint.a);
    SDL_Rect dst{static_cast<int>(x0), static_cast<int>(y0), part.width, part.height};
    Copy(tex, nullptr, dst);
}

bool SdlRenderDevice::DrawTurnedImage(const ImageDesc& img) {
    const Vec2* c = img.corners;
    Vec2 across = c[1] - c[0], up = c[3] - c[0];
    ImagePart part;
    part.uvMin = img.uvMin;
    part.uvMax = img.uvMax;
    part.width = static_cast<int>(std::floor(across.Length() + 0.5f));
    part.height = static_cast<int>(std::floor(up.Length() + 0.5f));
    if (part.width <= 0 || part.height <= 0) return true;
    // Turned by the angle of the bottom edge, the top lies on the wrong side when mirrored.
    part.flipY = across.x * up.y - across.y * up.x > 0;
    part.repeat = img.repeat;
    SDL_Color tint = ToSdl(img.tint);
    part.tint = {tint.r, tint.g, tint.b, 255};
    SDL_Texture* tex = images_.Get(*img.texture, part);
    if (!tex) return false;
    FlushBatch();
    SDL_SetTextureAlphaMod(tex, tint.a);
    CopyTurned(tex, (c[0] + c[2]) * 0.5f, {static_cast<float>(part.width), static_cast<float>(part.height)},
               std::atan2(across.y, across.x) * kRad2Deg);
    return true;
}

void SdlRenderDevice::ImageTriangles(const ImageDesc& img) {
    const Vec2* c = img.corners;
    Vec2 across = c[1] - c[0], up = c[3] - c[0];
    Vec2 span = img.uvMax - img.uvMin;
    const int idx[6] = {0, 1, 2, 0, 2, 3};
    // The device point of texture coordinates (u, v) of the image: v runs down from the top.
    auto at = [&](float u, float v) {
        return c[0] + across * ((u - img.uvMin.x) / span.x) + up * ((img.uvMax.y - v) / span.y);
    };
    auto quad = [&](float u0, float v0, float u1, float v1, Vec2 uvMin, Vec2 uvMax) {
        Vertex v[4] = {{at(u0, v1), img.tint, {uvMin.x, uvMax.y}},
                       {at(u1, v1), img.tint, {uvMax.x, uvMax.y}},
                       {at(u1, v0), img.tint, {uvMax.x, uvMin.y}},
                       {at(u0, v0), img.tint, {uvMin.x, uvMin.y}}};
        DrawTriangles(v, 4, idx, 6, img.texture);
    };
    if (!img.repeat) {
        Vertex v[4] = {{c[0], img.tint, {img.uvMin.x, img.uvMax.y}},
                       {c[1], img.tint, {img.uvMax.x, img.uvMax.y}},
                       {c[2], img.tint, {img.uvMax.x, img.uvMin.y}},
                       {c[3], img.tint, {img.uvMin.x, img.uvMin.y}}};
        return DrawTriangles(v, 4, idx, 6, img.texture);
    }
    // One quad per repeat of the texture, within reason.
    if (span.x <= 0 || span.y <= 0) return;
    int pieces = 0;
    for (float v0 = img.uvMin.y; v0 < img.uvMax.y && pieces < 65536;) {
        float rowBase = std::floor(v0), v1 = std::min(rowBase + 1, img.uvMax.y);
        for (float u0 = img.uvMin.x; u0 < img.uvMax.x && pieces < 65536; ++pieces) {
            float colBase = std::floor(u0), u1 = std::min(colBase + 1, img.uvMax.x);
            quad(u0, v0, u1, v1, {u0 - colBase, v0 - rowBase}, {u1 - colBase, v1 - rowBase});
            u0 = u1;
        }
        v0 = v1;
    }
}

SDL_Texture* SdlRenderDevice::Upload(const Texture2D& t) {
    auto& e = textures_[t.id()];
    e.lastUsed = frame_;
    if (e.texture && e.version == t.version()) return e.texture;
    if (!e.texture) {
        e.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING,
                                      t.width(), t.height());
        if (!e.texture) return nullptr;
        SDL_SetTextureBlendMode(e.texture, SDL_BLENDMODE_BLEND);
    }
    SDL_SetTextureScaleMode(e.texture,
                            t.filterMode == FilterMode::Point ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
    SDL_UpdateTexture(e.texture, nullptr, t.rowsFromTop().data(), t.width() * 4);
    e.version = t.version();
    return e.texture;
}

TTF_Font* SdlRenderDevice::Font(int size, bool bold, int outline) {
    auto key = std::make_tuple(size, bold, outline);
    if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
    if (!ttfReady_) {
        if (TTF_Init() != 0) {
            Log::Error(std::string("Fonts unavailable: ") + TTF_GetError());
            return nullptr;
        }
        ttfReady_ = true;
    }
    TTF_Font* f = TTF_OpenFont(FontPath(bold), size);
    if (!f) {
        Log::Error(std::string("Font not found: ") + FontPath(bold));
        return nullptr;
    }
    if (outline > 0) TTF_SetFontOutline(f, outline);
    // Same glyph shapes on every machine: no hinting differences between runs.
    TTF_SetFontHinting(f, TTF_HINTING_LIGHT);
    fonts_[key] = f;
    return f;
}

SdlRenderDevice::TextEntry* SdlRenderDevice::Text(std::string_view text, const TextStyle& style,
                                                  Color color) {
    int size = std::clamp(style.pixelSize, 4, 400);
    // Colours are baked into the pictures (all but the fill's alpha): a tinted copy takes the
    // software renderer's slow path.
    SDL_Color fillColor = ToSdl(color.WithAlpha(1)), rimColor = ToSdl(style.outlineColor);
    char colors[32];
    std::snprintf(colors, sizeof colors, "%02x%02x%02x/%02x%02x%02x%02x|", fillColor.r, fillColor.g,
                  fillColor.b, rimColor.r, rimColor.g, rimColor.b, rimColor.a);
    std::string key =
        std::to_string(size) + (style.bold ? "b" : "r") + std::to_string(style.outline) + colors;
    key.append(text);
    auto it = texts_.find(key);
    if (it != texts_.end()) {
        it->second.lastUsed = frame_;
        return &it->second;
    }
    TextEntry e;
    e.lastUsed = frame_;
    std::string s(text);
    auto make = [&](TTF_Font* f, SDL_Color c, SDL_Texture*& out, int& w, int& h) {
        if (!f) return;
        SDL_Surface* surf = TTF_RenderUTF8_Blended(f, s.c_str(), c);
        if (!surf) return;
        out = SDL_CreateTextureFromSurface(renderer_, surf);
        w = surf->w;
        h = surf->h;
        SDL_FreeSurface(surf);
        if (out) {
            SDL_SetTextureBlendMode(out, SDL_BLENDMODE_BLEND);
            SDL_SetTextureScaleMode(out, SDL_ScaleModeLinear);
        }
    };
    make(Font(size, style.bold, 0), fillColor, e.fill, e.w, e.h);
    if (style.outline > 0) make(Font(size, style.bold, style.outline), rimColor, e.outline, e.ow, e.oh);
    return &texts_.emplace(std::move(key), e).first->second;
}

Vec2 SdlRenderDevice::MeasureText(std::string_view text, const TextStyle& style) {
    if (text.empty()) return {0, static_cast<float>(style.pixelSize)};
    TTF_Font* f = Font(std::clamp(style.pixelSize, 4, 400), style.bold, 0);
    int w = 0, h = 0;
    if (f) TTF_SizeUTF8(f, std::string(text).c_str(), &w, &h);
    return {static_cast<float>(w), static_cast<float>(h)};
}

void SdlRenderDevice::DrawText(std::string_view text, const TextStyle& style, Vec2 pos, Vec2 anchor,
                               float degrees, Color color) {
    if (text.empty() || color.a <= 0) return;
    FlushBatch();
    TextEntry* e = Text(text, style, color);
    if (!e || !e->fill) return;
    // Only a fading text is modulated (its alpha); otherwise the copy is SDL's fast path.
    Uint8 alpha = ToSdl(color).a;
    auto blit = [&](SDL_Texture* tex, int w, int h, int inset) {
        SDL_SetTextureAlphaMod(tex, alpha);
        // The anchor refers to the fill's box; an outline texture is larger by its width.
        float fw = static_cast<float>(e->w), fh = static_cast<float>(e->h);
        SDL_FRect dst{pos.x - anchor.x * fw - static_cast<float>(inset),
                      pos.y - anchor.y * fh - static_cast<float>(inset), static_cast<float>(w),
                      static_cast<float>(h)};
        SDL_FPoint center{anchor.x * fw + static_cast<float>(inset),
                          anchor.y * fh + static_cast<float>(inset)};
        if (std::fabs(degrees) < 0.01f) {
            // Whole pixels keep unrotated text crisp.
            dst.x = std::round(dst.x);
            dst.y = std::round(dst.y);
            SDL_RenderCopyF(renderer_, tex, nullptr, &dst);
        } else {
            SDL_RenderCopyExF(renderer_, tex, nullptr, &dst, -degrees, &center, SDL_FLIP_NONE);
        }
    };
    if (e->outline) blit(e->outline, e->ow, e->oh, style.outline);
    blit(e->fill, e->w, e->h, 0);
}

void SdlRenderDevice::SetClip(std::optional<PixelRect> rect) {
    FlushBatch();
    if (rect) {
        clip_ = SDL_Rect{rect->x, rect->y, rect->w, rect->h};
        SDL_RenderSetClipRect(renderer_, &*clip_);
    } else {
        clip_.reset();
        SDL_RenderSetClipRect(renderer_, nullptr);
    }
}

void SdlRenderDevice::EvictUnused() {
    for (auto it = texts_.begin(); it != texts_.end();) {
        if (frame_ - it->second.lastUsed > kEvictAfterFrames) {
            if (it->second.fill) SDL_DestroyTexture(it->second.fill);
            if (it->second.outline) SDL_DestroyTexture(it->second.outline);
            it = texts_.erase(it);
        } else {
            ++it;
        }
    }
    for (auto it = textures_.begin(); it != textures_.end();) {
        if (frame_ - it->second.lastUsed > kEvictAfterFrames) {
            SDL_DestroyTexture(it->second.texture);
            it = textures_.erase(it);
        } else {
            ++it;
        }
    }
}

void SdlRenderDevice::Present() {
    FlushBatch();
    clip_.reset();
    hidden_.clear();
    SDL_RenderSetClipRect(renderer_, nullptr);
    if (!surface_)
        SDL_RenderPresent(renderer_);
    else
        SDL_RenderFlush(renderer_);
    ++frame_;
    if (frame_ % 60 == 0) EvictUnused();
}

bool SdlRenderDevice::SavePng(const std::filesystem::path& file) {
    FlushBatch();
    SDL_RenderFlush(renderer_);
    SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, width_, height_, 32, SDL_PIXELFORMAT_RGBA32);
    if (!shot) return false;
    bool ok =
        SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, shot->pixels, shot->pitch) == 0;
    if (ok) {
        // A screenshot is opaque whatever the blending left in the alpha channel.
        auto* px = static_cast<Uint8*>(shot->pixels);
        for (int y = 0; y < height_; ++y)
            for (int x = 0; x < width_; ++x) px[y * shot->pitch + x * 4 + 3] = 255;
        if (file.has_parent_path()) {
            std::error_code ec;
            std::filesystem::create_directories(file.parent_path(), ec);
        }
        ok = IMG_SavePNG(shot, file.string().c_str()) == 0;
    }
    if (!ok) Log::Error("Screenshot failed: " + file.string() + ": " + SDL_GetError());
    SDL_FreeSurface(shot);
    return ok;
}

}  // namespace eng
