// The routine of the state machine actor's reaction main state: it leaves to the block that the reaction table names
// for the reaction kind, runs that reaction's frame and ends every frame in the common frame tail.
#include "overlays/stage-j/reaction-states/capture.h"
#include "overlays/stage-j/reaction-states/knock_up.h"
#include "overlays/stage-j/reaction-states/spin.h"

namespace stage_j::state_machine {
namespace {

constexpr u32 reaction_kinds = 12;

/// (actor, main actor): one frame of the reaction that +5 names. `reaction_table` is the overlay data word table of
/// reaction blocks, `spin_sub_state_table` that of the spin reaction's sub-states.
Answer reaction_dispatch(Address reaction_table, Address spin_sub_state_table) {
    constexpr Frame frame{56, 32, s2, ra, s3, s1, s0};
    constexpr Int k{v1}, slot{v1}, f{v0};  // k: the reaction kind; f: frame_update_flag

    STORES(0x8010D890, 0x8010D898, 0x8010D89C, 0x8010D8A0, 0x8010D8A4, 0x8010D928, 0x8010D92C, 0x8010D930, 0x8010D938,
           0x8010D940, 0x8010D944, 0x8010D96C, 0x8010D98C, 0x8010D994, 0x8010D998, 0x8010D9B0, 0x8010D9BC, 0x8010D9D4,
           0x8010D9E4, 0x8010D9E8, 0x8010D9EC, 0x8010DA00, 0x8010DA04, 0x8010DA20, 0x8010DAEC, 0x8010DB18, 0x8010DB30,
           0x8010DB60, 0x8010DC10, 0x8010DC34, 0x8010DC3C, 0x8010DC44, 0x8010DC54, 0x8010DC58, 0x8010DC60, 0x8010DC64,
           0x8010DC6C, 0x8010DC74, 0x8010DC7C, 0x8010DCC0, 0x8010DCC4, 0x8010DCD8, 0x8010DCE4, 0x8010DCE8, 0x8010DCEC,
           0x8010DD04, 0x8010DD10, 0x8010DD2C, 0x8010DD34, 0x8010DDAC, 0x8010DDEC, 0x8010DDF8, 0x8010DE04, 0x8010DE08,
           0x8010DE0C, 0x8010DE20, 0x8010DE30, 0x8010DE34, 0x8010DE3C, 0x8010DE40, 0x8010DE48, 0x8010DE4C, 0x8010DE80,
           0x8010DE84, 0x8010DE8C, 0x8010DE98, 0x8010DEA0, 0x8010DEE4, 0x8010DEF8, 0x8010DF00, 0x8010DF04, 0x8010DF0C,
           0x8010DF1C, 0x8010DF20, 0x8010DF28, 0x8010DF2C, 0x8010DF3C, 0x8010DF60, 0x8010DF68, 0x8010DF78, 0x8010DF84,
           0x8010DF94, 0x8010DF9C, 0x8010DFA4, 0x8010DFAC, 0x8010DFE0, 0x8010DFEC, 0x8010E004, 0x8010E03C, 0x8010E058,
           0x8010E080, 0x8010E09C, 0x8010E0B0, 0x8010E0C0, 0x8010E0D8, 0x8010E110, 0x8010E114, 0x8010E11C, 0x8010E130,
           0x8010E134, 0x8010E168, 0x8010E170, 0x8010E174, 0x8010E17C, 0x8010E208, 0x8010E210, 0x8010E21C, 0x8010E228,
           0x8010E230, 0x8010E234, 0x8010E240, 0x8010E24C, 0x8010E264, 0x8010E270, 0x8010E278, 0x8010E27C, 0x8010E280,
           0x8010E294, 0x8010E29C, 0x8010E2B0, 0x8010E2B8, 0x8010E2BC, 0x8010E2C4, 0x8010E2DC, 0x8010E304, 0x8010E30C,
           0x8010E31C, 0x8010E320, 0x8010E334, 0x8010E348, 0x8010E350, 0x8010E36C, 0x8010E394, 0x8010E3B8, 0x8010E3C4,
           0x8010E3CC, 0x8010E3D4, 0x8010E3DC, 0x8010E3E0, 0x8010E3E8, 0x8010E3EC, 0x8010E3F0, 0x8010E3F4, 0x8010E3F8,
           0x8010E400, 0x8010E418, 0x8010E430, 0x8010E454, 0x8010E470, 0x8010E478, 0x8010E4BC, 0x8010E4D4, 0x8010E4E0,
           0x8010E4E8, 0x8010E4F0, 0x8010E4F8, 0x8010E500, 0x8010E504, 0x8010E508, 0x8010E50C, 0x8010E510, 0x8010E518,
           0x8010E520, 0x8010E538, 0x8010E53C, 0x8010E544, 0x8010E548, 0x8010E550, 0x8010E560);
    ROUTINE(0x8010D88C, 12) {
        frame.open();
        actor = a0;
        k = actor->reaction_kind();
        main = a1;
        if (u32(k) >= reaction_kinds) goto frame_tail;
        BLOCK(0x8010D8BC, 8);
        // The jump leaves the table slot's address in v1 and its word in v0.
        slot = (k << 2) + reaction_table;
        JUMP_OUT(at<u32>(slot), v0)
        END_JUMP

        RUN(0x8010D8DC, 0x8010DC70, knock_up_reaction());
        RUN(0x8010DC80, 0x8010DEA4, capture_reaction());
        RUN(0x8010DEAC, 0x8010E538, spin_reaction(spin_sub_state_table));

    frame_tail:
        JOIN(0x8010E540, 5);
        f = actor->frame_update_flag();
        actor->stage_j_contact_flag() = 0;
        actor->flag_29() = 0;
        actor->blocked_side() = 0;
        if (f != 0) goto leave;
        BLOCK(0x8010E554, 2);
        CALL(resident_80077E7C(actor), 0x8010E55C, 4);
        actor->frame_update_flag() = 1;
        CALL(resident_8004190C(actor), 0x8010E56C, 2);
        CALL(resident_800518FC(actor), 0x8010E574);
    leave:
        BLOCK(0x8010E574, 7);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_j::state_machine

BODY(stage_j, func_8010D88C, stage_j::state_machine::reaction_dispatch(0x801090CC, 0x801090FC));
// Stage H: the hand-over routine that lifecycle 2 hands its actor to.
BODY(stage_h, func_8010FE34, stage_j::state_machine::reaction_dispatch(0x8010912C, 0x8010915C));
// Stage L: the handler of the opponent actor's main state 2.
BODY(stage_l, func_8010DD90, stage_j::state_machine::reaction_dispatch(0x80109100, 0x80109130));
BODY(stage_m, func_8010E22C, stage_j::state_machine::reaction_dispatch(0x801090E0, 0x80109110));
BODY(stage_o, func_8010F504, stage_j::state_machine::reaction_dispatch(0x801090EC, 0x8010911C));
