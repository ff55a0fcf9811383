-- Plays a game's play-by-play (docs/broadcast.md) on the broadcast screen. The text is read once into a list of beats;
-- a beat is some calls, one line of commentary from ment.lua and perhaps running, and ends when line and running have.

local BATTER, HOME = 0, 4
local LAST_INNING = 9
local SECONDS = { pitch = 0.7, batter = 0.75, play = 1.05, news = 1.5, big = 2.1 }
local PLAIN = { fgColor = "(242,245,250)", bgColor = "(20,33,58)" }

-- What the rest of a skipped game must still tell the screen.
local TALLIES = { updateScoreboard = true, setScore = true, setPitcher = true }

local CUT_BY_RESULT = {
    HIT = "hit", ["2B"] = "double", ["3B"] = "triple", HR = "homerun", SO = "strikeOut", BB = "walk", HBP = "walk",
    DP = "doublePlay", SH = "bunt",
}
local CUT_BY_ACTION = { STL = "steal", ["STL-"] = "steal", ["SBNT-"] = "bunt", IF_SBUNT = "bunt", IF_LD = "out" }
local FLIGHT_BY_ACTION = {
    IF_GRO = "grounder", IF_HIT = "grounder", IF_LD = "grounder", IF_FLY = "fly", IF_FFLY = "fly", OF_FLY = "fly",
    OF_FFLY = "fly", OF_HIT1 = "single", OF_HIT2 = "gap", OF_HIT3 = "gap", OF_ISPHR = "gap", OF_HR = "over",
}
local ENDS_AT_THE_PLATE = { SO = true, BB = true, HBP = true }
local GOOD_FOR_BATTER = { HIT = true, ["2B"] = true, ["3B"] = true, HR = true }
local GOOD_FOR_PITCHER = { SO = true, DP = true }

-- Reading the text into beats.

local game, beats
-- The play being read, and the beat that brought up the batter.
local play, batterBeat

-- The screen holds a number in an int.
local LARGEST = 2147483647

local function number(text)
    return math.min(tonumber((text or ""):match("^%d+")) or 0, LARGEST)
end

local function newBeat(text, seconds, side, blink)
    local colors = side or PLAIN
    local beat = { before = {}, runs = {}, after = {} }
    beat.ment = { "showMent", text, seconds, colors.fgColor, colors.bgColor, blink or false }
    beats[#beats + 1] = beat
    return beat
end

local function add(calls, ...)
    calls[#calls + 1] = { ... }
end

local function addScoreboard(calls)
    add(calls, "showScoreboard", game.inning, game.top, game.home.runs, game.away.runs, game.balls, game.strikes,
        game.outs)
end

local function addCut(beat, name)
    if name then
        add(beat.before, "showStillCut", "stillCut_" .. name)
    end
end

local function lead()
    return game.batting.runs - game.fielding.runs
end

-- Late, and the tying or the go-ahead run is in scoring position.
local function isOnTheLine()
    local chance = game.bases[2] or game.bases[3]
    return game.inning >= LAST_INNING - 2 and chance ~= nil and lead() <= 0 and lead() >= -2
end

local function currentPlay()
    play = play or { moves = {}, letters = {}, leadBefore = lead(), outsBefore = game.outs, runs = 0 }
    return play
end

-- Those put out run to their base unless somebody else will be standing on it: the screen knows runners by base alone.
local function addRunning(beat)
    table.sort(play.moves, function(a, b) return a.from > b.from end)
    add(beat.before, "setOutCnt", game.outs)
    for _, move in ipairs(play.moves) do
        if not move.out or (move.close and not game.bases[move.to]) then
            beat.runs[#beat.runs + 1] = move
            if move.out and move.to < HOME then
                add(beat.after, "removeRunner", move.to)
            end
        elseif move.from ~= BATTER then
            add(beat.before, "removeRunner", move.from)
        end
    end
    beat.inning, beat.top = game.inning, game.top
end

local function addTallies(beat)
    for _, letter in ipairs(play.letters) do
        add(beat.after, "updateScoreboard", game.inning, game.top == (letter ~= "E"), letter, 1)
    end
    add(beat.after, "setScore", game.inning, game.top, game.halfRuns)
    if play.result then
        add(beat.after, "addHistory", game.top, number(game.batter), play.result)
        game.balls, game.strikes = 0, 0
    end
    addScoreboard(beat.after)
end

-- The last pitch, and where it is hit, before the result is told.
local function addDeliveryBeat()
    local flight = play.fielder and FLIGHT_BY_ACTION[play.action]
    if flight then
        local seconds = flight == "over" and SECONDS.news or SECONDS.play
        addCut(newBeat(Ment.flight(game, play, flight), seconds), flight .. "_" .. play.fielder)
    elseif ENDS_AT_THE_PLATE[play.action] then
        play.swinging = play.action == "SO" and math.random() < 0.7
        addCut(newBeat(Ment.delivery(game), SECONDS.pitch), play.swinging and "miss" or "pitch")
    end
end

local function addPlayBeats()
    local first = #beats + 1
    addDeliveryBeat()
    local homerun = play.result == "HR"
    local side = (GOOD_FOR_BATTER[play.result] and game.batting) or (GOOD_FOR_PITCHER[play.result] and game.fielding)
    local beat = newBeat(Ment.play(game, play), homerun and SECONDS.big or SECONDS.play, side, homerun)
    addCut(beat, (play.error and "error") or CUT_BY_ACTION[play.action] or CUT_BY_RESULT[play.result])
    add(beats[first].before, "showScoreboard", game.inning, game.top, game.home.runs - (game.top and 0 or play.runs),
        game.away.runs - (game.top and play.runs or 0), game.balls, game.strikes, play.outsBefore)
    return beat
end

local function endPlay()
    if not play then
        return
    end
    local beat = addPlayBeats()
    local running, closeCall = Ment.running(game, play)
    if running then
        beat = newBeat(running, SECONDS.play)
    end
    addRunning(beat)
    addTallies(beat)
    if closeCall then
        local side = closeCall.out and game.fielding or game.batting
        addCut(newBeat(Ment.call(game, closeCall), SECONDS.play, side), closeCall.out and "out" or "safe")
    end
    if play.runs > 0 then
        play.walkOff = not game.top and game.inning >= LAST_INNING and lead() > 0
        local turns = play.leadBefore <= 0 and lead() >= 0
        beat = newBeat(Ment.score(game, play), play.walkOff and SECONDS.big or SECONDS.news, game.batting, turns)
        addCut(beat, play.walkOff and "walkOff" or nil)
    end
    play = nil
end

local function move(from, to, flag, out)
    local moves, id = currentPlay().moves, game.bases[from]
    if id and to > from and to <= HOME then
        moves[#moves + 1] = { from = from, to = to, id = id, out = out, close = flag }
        game.bases[from] = nil
        game.bases[to] = (not out and to < HOME) and id or game.bases[to]
    end
end

local function skillTitles(args)
    for index, title in ipairs(args) do
        args[index] = title:gsub("_", " ")
    end
    return args
end

local read = {}

function read.START()
    newBeat(Ment.opening(game), SECONDS.big)
end

function read.INN(args)
    endPlay()
    if game.inning > 0 then
        newBeat(Ment.halfOver(game), SECONDS.play)
    end
    game.inning, game.top = number(args[1]), args[2] == "U"
    game.batting = game.top and game.away or game.home
    game.fielding = game.top and game.home or game.away
    game.bases, game.outs, game.halfRuns, game.halfBatters = {}, 0, 0, 0
    local beat = newBeat(Ment.inning(game), SECONDS.news, game.batting)
    add(beat.before, "showInning", game.inning, game.top, "liveInning")
    add(beat.before, "setScore", game.inning, game.top, 0)
end

-- The change is shown once the batter is up, so that a switch hitter can cross the plate.
function read.PITCNG(args)
    endPlay()
    game.relieved, game.fielding.pitcher, game.fielding.strikeouts = game.fielding.pitcher, args[1], 0
end

function read.BAT(args)
    endPlay()
    -- The screen names a runner by the number that it was shown.
    local id = tostring(number(args[1]))
    game.batter, game.bases[BATTER] = id, id
    game.balls, game.strikes, game.pitches = 0, 0, 0
    game.halfBatters = game.halfBatters + 1
    game.history = game.batting.history[game.batter] or {}
    game.onTheLine = isOnTheLine()

    batterBeat = newBeat(Ment.batter(game), game.onTheLine and SECONDS.news or SECONDS.batter)
    add(batterBeat.before, "showBatter", game.top, number(game.batter), game.history)
    add(batterBeat.before, "showPitcherSkills", {})
    if game.onTheLine then
        add(batterBeat.before, "showBatterEffect")
    end
    if game.relieved then
        local beat = newBeat(Ment.pitcherChange(game), SECONDS.big, game.fielding)
        add(beat.before, "changePitcher", game.top, number(game.fielding.pitcher))
        game.relieved = nil
    end
end

function read.KEY()
    if batterBeat and not game.onTheLine then
        batterBeat.ment[2] = Ment.keyPlayer(game)
        add(batterBeat.before, "showBatterEffect")
    end
end

-- A skill shows with the beat it belongs to; one that comes before any beat (a damaged replay) has none to show with.
function read.BSKILL(args)
    local beat = batterBeat or beats[#beats]
    if beat then add(beat.before, "showBatterSkills", skillTitles(args)) end
end

function read.PSKILL(args)
    local beat = beats[#beats]
    if beat then add(beat.before, "showPitcherSkills", skillTitles(args)) end
end

function read.RECORD(args)
    if play and game.batter and #args > #game.history then
        play.result = args[#args]
        game.batting.history[game.batter] = args
    end
    if play and play.result == "SO" then
        game.fielding.strikeouts = game.fielding.strikeouts + 1
    end
end

-- Pitch by pitch only with the game on the line; otherwise just the full count gets a word.
function read.C(args)
    endPlay()
    local balls, strikes = number(args[1]), number(args[2])
    local kind = (balls > game.balls and "ball")
        or (strikes > game.strikes and (math.random(2) == 1 and "strike" or "miss"))
        or (strikes == 2 and not game.interrupted and "foul")
    game.balls, game.strikes, game.outs, game.interrupted = balls, strikes, number(args[3]), false
    if kind then
        game.pitches = game.pitches + 1
        if game.onTheLine or (balls == 3 and strikes == 2 and kind ~= "foul") then
            local beat = newBeat(Ment.pitch(game, kind), SECONDS.pitch)
            addCut(beat, (kind == "ball" or kind == "strike") and "pitch" or "miss")
            addScoreboard(beat.before)
        end
    end
end

function read.HIT(args)
    currentPlay().fielder, play.action, play.deep = args[1], args[2], args[3] ~= "E"
end

function read.ERR()
    currentPlay().error = true
end

for _, code in ipairs({ "SO", "BB", "HBP", "SBNT", "SBNT-" }) do
    read[code] = function()
        currentPlay().action = code
    end
end

for _, code in ipairs({ "STL", "STL-", "PITWP", "CATPB" }) do
    read[code] = function()
        currentPlay().action, game.interrupted = code, true
    end
end

for _, letter in ipairs({ "H", "E", "B" }) do
    read[letter] = function()
        table.insert(currentPlay().letters, letter)
    end
end

function read.BRUN(args)
    move(BATTER, number(args[1]), args[2] == "T")
end

function read.RUN(args)
    move(number(args[1]), number(args[2]), args[3] == "T")
end

function read.RUNOUT(args)
    move(number(args[1]), number(args[2]), args[3] ~= "A", true)
    game.outs = game.outs + 1
end

function read.SCORE(args)
    local runs = number(args[3]) - game.halfRuns
    currentPlay().runs = play.runs + runs
    game.halfRuns, game.batting.runs = game.halfRuns + runs, game.batting.runs + runs
end

function read.GAMEOVER()
    endPlay()
    local winner = (lead() > 0 and game.batting) or (lead() < 0 and game.fielding) or nil
    newBeat(Ment.closing(game, winner), SECONDS.big, winner, winner == game.viewer)
end

local function readReplay(text)
    for line in text:gmatch("[^\n]+") do
        for code, rest in line:gmatch("([^%s(]+)%((%S*)") do
            local args = {}
            for arg in rest:gmatch("([^,)]*)[,)]") do
                if arg == "" then
                    break
                end
                args[#args + 1] = arg
            end
            if read[code] then
                read[code](args)
            end
        end
        endPlay()
    end
end

-- Showing the beats.

local show = { over = true }

local function perform(calls)
    while #calls > 0 do
        live_call(unpack(table.remove(calls, 1)))
    end
end

local function finish()
    show.over = true
    live_call("setGameover", game.inning, game.top)
end

local function countRunning(scoringOnly)
    local count = 0
    for _, run in pairs(show.running) do
        count = count + ((not scoringOnly or (run.to == HOME and not run.out)) and 1 or 0)
    end
    return count
end

local function startNextBeat()
    if show.over or show.paused or show.talking or countRunning() > 0 then
        return
    end
    show.index = show.index + 1
    local beat = beats[show.index]
    if not beat then
        return finish()
    end
    show.talking = true
    perform(beat.before)
    for _, run in ipairs(beat.runs) do
        show.running[run.id] = run
    end
    for _, run in ipairs(beat.runs) do
        live_call("moveRunner", run.from, run.to)
    end
    if #beat.runs == 0 then
        perform(beat.after)
    end
    live_call(unpack(beat.ment))
end

local function newSide(team, players, positions, starter, closer)
    team.players, team.positions, team.closer = players, positions, closer
    team.starter, team.pitcher = starter, starter
    team.runs, team.strikeouts, team.history = 0, 0, {}
    return team
end

function init(homeTeam, awayTeam, homePlayers, awayPlayers, homePositions, awayPositions, homeStarter, awayStarter,
              homeCloser, awayCloser, viewerIsHome, replay)
    local home = newSide(homeTeam, homePlayers, homePositions, homeStarter, homeCloser)
    local away = newSide(awayTeam, awayPlayers, awayPositions, awayStarter, awayCloser)
    game = {
        home = home, away = away, viewer = viewerIsHome and home or away, batting = away, fielding = home,
        inning = 0, top = true, bases = {}, history = {},
        balls = 0, strikes = 0, outs = 0, pitches = 0, halfRuns = 0, halfBatters = 0,
    }
    beats, play, batterBeat = {}, nil, nil
    show = { index = 0, talking = true, running = {} }
    readReplay(replay)
end

function proceed()
    show.talking = false
    startNextBeat()
end

-- The run of this runner to this base. A play-by-play that contradicts itself can put two runners on one base, and the
-- screen moves whichever it has there: then it is another's run to this base, or else this runner's to another.
local function finishedRun(base, playerId)
    local own = show.running[playerId]
    if own and own.to == base then
        return playerId, own
    end
    for id, run in pairs(show.running) do
        if run.to == base then
            return id, run
        end
    end
    if own then
        return playerId, own
    end
end

function setRunnerFinished(base, playerId)
    if show.over then
        return
    end
    local id, run = finishedRun(base, playerId)
    if not run then
        return
    end
    local beat = beats[show.index]
    show.running[id] = nil
    if base == HOME then
        live_call("removeRunner", HOME)
        if not run.out then
            live_call("addScore", beat.inning, beat.top, countRunning(true) == 0)
        end
    end
    if countRunning() == 0 then
        perform(beat.after)
        startNextBeat()
    end
end

function setPause(paused)
    show.paused = paused
    startNextBeat()
end

function stop()
    if show.over then
        return
    end
    for index = math.max(show.index, 1), #beats do
        for _, calls in ipairs({ beats[index].before, beats[index].after }) do
            for _, call in ipairs(calls) do
                call[1] = call[1] == "changePitcher" and "setPitcher" or call[1]
                if TALLIES[call[1]] then
                    live_call(unpack(call))
                end
            end
        end
    end
    finish()
end
