/*
 * Each step adds a tick's travel to the drift of every enabled body, gathers the circles, then
 * tests every pair and reports those that touch now but did not in the step before. The touching
 * pairs are carried from one step to the next as plain pointers, so removed nodes must be
 * forgotten while they still exist.
 */
#include "engine/contacts.h"

#include <algorithm>

namespace engine {

bool Contacts::touch(const Circle& a, const Circle& b) {
    const Body& first = *a.node->body;
    const Body& second = *b.node->body;
    return (first.categoryMask & second.contactTestMask) != 0 &&
           (second.categoryMask & first.contactTestMask) != 0 &&
           length(a.centre - b.centre) < first.radius + second.radius;
}

std::span<const Contacts::Pair> Contacts::step(std::span<Node* const> nodes) {
    circles_.clear();
    for (Node* node : nodes) {
        if (node->body && node->body->enabled) {
            node->body->drift = node->body->drift + node->body->velocity * TickSeconds;
            circles_.push_back({node, node->centreInLayer()});
        }
    }

    touchedBefore_.swap(touching_);
    touching_.clear();
    begun_.clear();
    for (auto a = circles_.begin(); a != circles_.end(); ++a) {
        for (auto b = a + 1; b != circles_.end(); ++b) {
            if (!touch(*a, *b)) {
                continue;
            }
            const Pair& pair = touching_.emplace_back(a->node, b->node);
            // A body that was disabled for a step is missing from the earlier list, so its contact
            // counts as new.
            if (std::ranges::find(touchedBefore_, pair) == touchedBefore_.end()) {
                begun_.push_back(pair);
            }
        }
    }
    // The span views a member and holds only until the next step.
    return begun_;
}

void Contacts::forgetRemovedNodes() {
    std::erase_if(touching_,
                  [](const Pair& pair) { return pair.first->isRemoved() || pair.second->isRemoved(); });
}

} // namespace engine
