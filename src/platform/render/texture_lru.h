// The store behind the SDL device's picture caches: SDL textures by key, bounded in bytes and in
// number, the least recently used destroyed first. Private to the SDL device; main thread only.
#pragma once

#include <cstddef>
#include <list>
#include <unordered_map>
#include <utility>

struct SDL_Texture;

namespace eng {

// Destroys a texture the store owned (SDL kept out of this header).
void DestroyCachedTexture(SDL_Texture* texture);

// Value: what the cache keeps beside a texture (its size, for instance).
template <class Key, class Hash, class Value>
class TextureLru {
  public:
    struct Entry {
        Key key;
        SDL_Texture* texture;
        std::size_t bytes;
        Value value;
    };

    TextureLru(std::size_t budgetBytes, std::size_t maxEntries)
        : budget_(budgetBytes), maxEntries_(maxEntries) {}
    ~TextureLru() { Clear(); }
    TextureLru(const TextureLru&) = delete;
    TextureLru& operator=(const TextureLru&) = delete;

    // The entry of a key, now the most recently used; null when there is none.
    const Entry* Find(const Key& key) {
        auto it = index_.find(key);
        if (it == index_.end()) return nullptr;
        lru_.splice(lru_.begin(), lru_, it->second);
        return &lru_.front();
    }
    // Takes a new texture, first making room for it under both bounds.
    const Entry& Insert(const Key& key, SDL_Texture* texture, std::size_t bytes, Value value) {
        EvictTo(budget_ > bytes ? budget_ - bytes : 0, maxEntries_ - 1);
        lru_.push_front({key, texture, bytes, std::move(value)});
        index_[key] = lru_.begin();
        bytes_ += bytes;
        return lru_.front();
    }
    void Clear() { EvictTo(0, 0); }

    std::size_t bytes() const { return bytes_; }
    std::size_t count() const { return lru_.size(); }

  private:
    void EvictTo(std::size_t budget, std::size_t entries) {
        while (!lru_.empty() && (bytes_ > budget || lru_.size() > entries)) {
            Entry& e = lru_.back();
            bytes_ -= e.bytes;
            DestroyCachedTexture(e.texture);
            index_.erase(e.key);
            lru_.pop_back();
        }
    }

    std::size_t budget_, maxEntries_;
    std::size_t bytes_ = 0;
    std::list<Entry> lru_;  // most recently used first
    std::unordered_map<Key, typename std::list<Entry>::iterator, Hash> index_;
};

}  // namespace eng
