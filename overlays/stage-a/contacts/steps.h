// What stage A's contact handlers share: the main actor's states that they set or test, the overlap that raises
// +0x60, and the bytes that a landing clears.
#pragma once

#include "game/chain_record.h"
#include "game/contact_steps.h"

namespace stage_a_contacts {

/// The main actor's states that contacts put it in or test.
struct MainActorState {
    enum : u8 { state_2 = 2, state_19 = 19, state_23 = 23, state_24 = 24 };
};

/// From this overlap in height on, a side push-out sets the main actor's +0x60 to 1.
inline constexpr int flag_60_overlap = 146;

inline void clear_on_landing(Ptr<MainActor> main_actor_record) {
    main_actor_record->byte_145() = 0;
    main_actor_record->half_50() = 0;
    main_actor_record->byte_148() = false;
}

}  // namespace stage_a_contacts
