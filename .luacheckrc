std = "lua51"
max_line_length = 120

-- What the script hosts leave out of the standard library, and what they add.
not_globals = { "io", "os", "package", "debug", "require", "module", "dofile", "loadfile", "load", "loadstring", "print" }
read_globals = { "NORMAL", "SEASON", "SPECIAL", "MONSTER" }

-- Each script's entry points.
files["assets/script/deck.lua"].globals = {
    "getStat", "getDeckInfo", "getDeckCondStr", "getAvailablePlayerIds", "getAvailableDecks",
}
files["assets/script/inventory.lua"].globals = { "getStats" }
files["assets/script/trade.lua"].globals = { "calculate" }
files["assets/script/live.lua"] = {
    globals = { "init", "proceed", "setRunnerFinished", "setPause", "stop" },
    read_globals = { "live_call", "Ment" },
}
-- Lengths are counted in bytes, of which a Korean syllable has three.
files["assets/script/ment.lua"] = { globals = { "Ment" }, max_line_length = 180 }
