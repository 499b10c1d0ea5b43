#pragma once

// Where each part of the model stands in the state vector: the gas values first, then the nodes of
// the ceiling, of the floor and of every wall's upper and lower part, each from the inside surface
// outwards.

#include <cstddef>
#include <vector>

#include "engine/model_input.h"
#include "engine/node_range.h"

namespace fyrel::engine {

// Indexes of the gas values, from 0.
enum StateIndex : std::size_t {
    kPressureRise = 0,     // over the initial pressure, at the floor, Pa
    kUpperTemperature = 1, // TU, K; with one zone the zone temperature
    kLowerTemperature = 2, // TL, K; with one zone equal to TU
    kInterfaceHeight = 3,  // Zs, m
    kOxygenMass = 4,       // kg
    kFuelEnergy = 5,       // energy content of the fuel pyrolysed since the start, J
    kGasGained = 6,        // mass that the gas of two zones has gained since the start (the sum of its flows), kg
};

struct StateLayout {
    NodeRange ceiling;
    NodeRange floor;
    std::vector<NodeRange> wallUpper; // per wall
    std::vector<NodeRange> wallLower;
    std::size_t size = 0; // length of the state vector

    static StateLayout Of(const ModelInput& input)
    {
        StateLayout layout;
        std::size_t next = kGasStateSize;
        const auto take = [&next](std::size_t count) {
            const NodeRange range{next, count};
            next += count;
            return range;
        };
        // A boundary of k elements has k + 1 nodes, one at each face of each element; an absent
        // ceiling or floor still counts its one node.
        layout.ceiling = take(input.ceiling.size() + 1);
        layout.floor = take(input.floor.size() + 1);
        for (const Wall& wall : input.walls) {
            layout.wallUpper.push_back(take(wall.elements.size() + 1));
            layout.wallLower.push_back(take(wall.elements.size() + 1));
        }
        layout.size = next;
        return layout;
    }
};

} // namespace fyrel::engine
