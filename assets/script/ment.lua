-- The commentator: a line for each moment that live.lua asks about. See docs/broadcast.md for the placeholders.

local LINES = {
    opening = {
        "{away:과} {home}의 경기, 지금 시작합니다!",
        "안녕하십니까. {away} 대 {home}의 경기입니다.",
        "{homeStarter:과} {awayStarter}의 선발 맞대결, 플레이 볼!",
        "{home:이} {away:을} 홈으로 불러들였습니다.",
    },
    firstInning = { "{half}, {team}의 첫 공격입니다.", "{half}, 마운드에는 선발 {pitcher}입니다." },
    inning = {
        "{half}, {team}의 공격입니다.", "{half}, {team:이} 공격에 나섭니다.", "이제 {half} {team}의 공격으로 이어집니다.",
    },
    inningBehind = {
        "{half}, {gap}점 뒤진 {team}의 공격입니다.", "{half}, {team:은} 따라갈 점수가 필요합니다.",
        "{half}, {team:이} 반격을 노립니다.",
    },
    inningAhead = { "{half}, {team:이} 추가점을 노립니다.", "{half}, {gap}점 앞선 {team}의 공격입니다." },
    inningLevel = { "{half}, 팽팽한 균형 속에 {team}의 공격입니다.", "{half}, {team:이} 균형을 깰 수 있을까요?" },
    inningLastChance = { "{half}, {team}의 마지막 공격이 될지도 모릅니다.", "{half}, {team}에게 남은 아웃은 셋뿐입니다." },
    inningToWin = { "{half}, {team:은} 한 점이면 경기를 끝냅니다.", "{half}, {team:이} 끝내기에 도전합니다." },
    inningExtra = { "정규 이닝으로는 모자랐습니다. 연장 {half}!", "승부는 연장으로 갑니다. {half}입니다." },

    halfClean = { "삼자범퇴. {pitcher:이} 깔끔하게 막아냅니다.", "세 타자로 이닝이 끝납니다.", "{pitcher}, 공격의 틈을 주지 않습니다." },
    halfScoreless = { "스리 아웃, 공수 교대입니다.", "{team}, 득점 없이 공격을 마칩니다.", "{pitcher:이} 실점 없이 이닝을 끝냅니다." },
    halfStranded = {
        "{pitcher}, 위기를 넘깁니다!", "{team:은} 득점권 기회를 살리지 못합니다.", "잔루 {stranded}개, 아쉬움이 남는 공격입니다.",
    },
    halfScored = { "{team}, 이번 이닝에 {halfRuns}점을 뽑았습니다.", "{halfRuns}점을 내고 {half:이} 끝납니다." },
    halfBig = { "{team}, 대거 {halfRuns}득점! 빅 이닝을 만들었습니다.", "{halfRuns}점을 내준 길고 긴 수비가 끝납니다." },

    batter = {
        "타석에는 {batter}입니다.", "{batter:이} 타석에 들어섭니다.", "다음 타자는 {batter}.", "{pitcher}, {batter:을} 상대합니다.",
        "{outs} {bases}, 타자는 {batter}입니다.", "{batter}의 차례입니다.",
    },
    batterLeadOff = { "선두 타자는 {batter}입니다.", "{batter}부터 시작합니다.", "이닝의 첫 타자, {batter}." },
    batterStar = { "이름만으로도 무서운 타자, {batter}입니다.", "{team}의 간판 {batter:이} 나옵니다." },
    batterHot = { "오늘 벌써 {hits}안타, {batter}입니다.", "타격감이 뜨거운 {batter:이} 들어섭니다." },
    batterHomered = { "오늘 홈런이 있는 {batter}입니다.", "이미 손맛을 본 {batter}, 다시 타석에 섭니다." },
    batterCold = { "오늘 아직 안타가 없는 {batter}입니다.", "{batter}, 이번에는 침묵을 깰 수 있을까요?" },
    batterChance = {
        "{outs} {bases}, {batter}에게 기회가 왔습니다.", "{outs} {bases}에서 {batter:이} 나옵니다.",
        "주자는 득점권에. 타석에는 {batter}!",
    },
    batterLoaded = { "{outs} 만루! 타석에는 {batter}입니다.", "베이스가 꽉 찼습니다. 타자는 {batter}!" },
    batterOnTheLine = {
        "{outs} {bases}, 오늘의 승부처에서 {batter}!", "관중이 모두 일어섭니다. 타석에는 {batter}!",
        "{pitcher:과} {batter}, 물러설 수 없는 승부입니다.",
    },
    batterLastOut = { "경기 종료까지 아웃 하나. 타자는 {batter}.", "{team}의 마지막 희망, {batter}입니다." },
    keyPlayer = { "오늘의 키 플레이어, {batter}입니다!", "벤치가 믿는 타자, {batter:이} 나옵니다!" },

    change = {
        "투수 교체. {relieved:이} 내려가고 {pitcher:이} 오릅니다.", "{rival}, 투수를 {pitcher:으로} 바꿉니다.",
        "{pitcher:이} 마운드를 이어받습니다.",
    },
    changeStarter = { "선발 {relieved:은} 여기까지. {pitcher:이} 올라옵니다.", "{rival}, 불펜을 가동합니다. 투수는 {pitcher}." },
    changeJam = { "{outs} {bases}, 불을 끄러 {pitcher:이} 올라옵니다.", "위기의 {rival}, {pitcher:을} 투입합니다." },
    changeCloser = { "마무리 {pitcher:이} 문을 닫으러 나옵니다!", "{rival}의 수호신, {pitcher} 등판!" },

    ball = { "볼. {count}.", "낮게 빠집니다. {count}.", "잘 골라냅니다. {count}.", "바깥쪽 벗어납니다. {count}." },
    strike = { "스트라이크! {count}.", "지켜봅니다. {count}.", "꽉 찬 공입니다. {count}." },
    miss = { "헛스윙! {count}.", "파울. {count}.", "방망이가 늦습니다. {count}." },
    foul = { "파울, 끈질깁니다.", "걷어냅니다. 파울.", "다시 파울, 승부가 길어집니다." },
    fullCount = { "풀카운트 승부입니다.", "3볼 2스트라이크, 꽉 찼습니다.", "승부는 풀카운트까지 갑니다." },

    delivery = { "{pitcher}, 던집니다.", "{count}에서 던집니다.", "{pitcher}의 {pitchNo}구째.", "{pitcher}, 사인을 받고 투구합니다." },
    deliveryFirst = { "{pitcher}, 초구를 던집니다." },
    grounder = { "쳤습니다! {pos} 쪽으로!", "{pitchNo}구째를 때립니다!", "{pos} 쪽으로 가는 타구!", "방망이가 나옵니다!" },
    fly = { "높이 떴습니다!", "{pitchNo}구째, 띄웠습니다!", "{pos} 쪽으로 뜬 타구!", "퍼 올립니다!" },
    single = { "쳤습니다!", "{pitchNo}구째를 받아칩니다!", "타구는 {side:으로}!", "잘 맞았습니다!" },
    gap = { "쳤습니다! {side:으로} 뻗어갑니다!", "장타 코스입니다!", "{pos}, 뒤로 달립니다!" },
    over = { "쳤습니다! 멀리, 멀리 갑니다!", "{side} 담장을 향해 날아갑니다!", "{pos} 뒤로! {pos} 뒤로!" },
    firstPitch = { "초구부터 노립니다!", "{batter}, 초구를 때립니다!" },

    SO = {
        "헛스윙 삼진!", "{pitcher}, {batter:을} 삼진으로 돌려세웁니다.", "떨어지는 공에 방망이가 나옵니다. 삼진!",
        "높은 공에 속았습니다. 삼진 아웃!",
    },
    strikeoutLooking = { "루킹 삼진! {batter}, 꼼짝 못 합니다.", "몸쪽 꽉 찬 공, 그대로 삼진입니다!" },
    strikeoutThree = { "삼구 삼진! {pitcher}, 거침이 없습니다.", "공 세 개로 {batter:을} 돌려세웁니다!" },
    strikeoutMany = { "또 삼진! {pitcher}의 {strikeouts}번째 탈삼진입니다.", "삼진! {pitcher}, 오늘 {strikeouts}개째입니다." },
    BB = { "볼넷. {batter:이} 걸어 나갑니다.", "{batter}, 침착하게 볼넷을 고릅니다.", "{pitcher}, 볼넷을 내줍니다." },
    walkStraight = { "스트레이트 볼넷. 제구가 흔들립니다.", "볼 네 개가 연달아 들어옵니다. 볼넷." },
    walkRun = { "밀어내기 볼넷! {pitcher}, 고개를 떨굽니다.", "{batter}, 참아냅니다. 밀어내기입니다!" },
    HBP = { "아, 몸에 맞습니다. {batter:이} 1루로 나갑니다.", "공이 손에서 빠졌습니다. 몸에 맞는 공." },
    SBNT = { "{batter}, 희생 번트를 착실하게 댑니다.", "보내기 번트 성공. 주자가 진루합니다." },
    ["SBNT-"] = { "번트가 너무 강했습니다! 선행 주자를 노립니다.", "번트 타구가 투수 정면으로 갑니다!" },
    STL = { "1루 주자 {runner}, 뜁니다!", "{runner:이} 스타트를 끊었습니다!", "주자 뜁니다! 포수 {catcher}, 2루로!" },
    PITWP = { "폭투! 공이 뒤로 빠집니다.", "{pitcher}의 공이 크게 튑니다. 폭투!" },
    CATPB = { "포수 {catcher:이} 공을 놓칩니다!", "포일입니다. 주자가 움직입니다." },

    IF_GRO = {
        "{pos} 앞 땅볼, 1루에서 아웃.", "{pos} {fielder:이} 가볍게 처리합니다.", "{batter}, {pos} 땅볼로 물러납니다.",
        "빗맞은 타구, {pos} 땅볼입니다.",
    },
    grounderHard = { "깊은 타구! {fielder:이} 잡아서 1루, 아웃!", "{pos} {fielder}, 강한 타구를 잘 막아냅니다!" },
    grounderForce = { "{pos} 땅볼, 2루에서 선행 주자가 잡힙니다.", "{fielder:이} 2루로 던져 포스 아웃." },
    grounderMoves = { "{pos} 땅볼, 그사이 주자는 진루합니다.", "{batter:은} 1루에서 아웃, 진루타가 됩니다." },
    doublePlay = {
        "{pos} 땅볼! 2루, 그리고 1루! 병살입니다!", "{fielder}에서 시작되는 더블 플레이!", "{pitcher}, 병살타를 끌어냅니다!",
    },
    IF_FLY = { "높이 뜬 공, {pos:이} 잡아냅니다.", "내야를 벗어나지 못합니다. {pos} 뜬공.", "{fielder:이} 손을 들고 처리합니다." },
    IF_FFLY = { "파울 지역에 뜬 공, {pos:이} 잡습니다.", "{batter}, {pos} 파울 플라이로 물러납니다." },
    OF_FFLY = { "{pos} {fielder}, 파울 지역까지 쫓아가 잡습니다!", "외야 파울 플라이, {fielder:이} 처리합니다." },
    IF_LD = { "잘 맞았는데 {pos} 정면입니다!", "직선타! {fielder:이} 몸을 날려 낚아챕니다!" },
    OF_FLY = {
        "{pos} 뜬공입니다.", "{pos} {fielder:이} 자리를 잡고 처리합니다.", "평범한 플라이, {fielder}의 글러브로 들어갑니다.",
        "{batter}, {pos} 플라이로 물러납니다.",
    },
    flyDeep = {
        "큽니다! 하지만 담장 앞에서 {fielder:이} 잡습니다.", "{side} 깊숙한 타구, {pos:이} 따라가 잡아냅니다.",
        "멀리 뻗는 타구, {fielder}의 호수비!",
    },
    error = { "아, {pos} {fielder:이} 놓칩니다! 실책!", "{pos:이} 공을 흘립니다! 실책입니다." },
    buntOut = { "기습 번트! 하지만 {pitcher:이} 침착합니다. 아웃.", "{batter}의 기습 번트, 1루에서 아웃됩니다." },
    IF_SBUNT = { "기습 번트! {batter}, 1루로 전력 질주!", "{batter:이} 허를 찌르는 번트를 댑니다!" },
    IF_HIT = { "{pos} 쪽 깊은 타구! 1루 승부!", "느린 땅볼, {batter:이} 전력으로 뜁니다!" },
    OF_HIT1 = {
        "{pos} 앞에 떨어지는 안타!", "{batter}, 깨끗한 {single} 안타!", "{side:으로} 빠져나가는 안타!",
        "{batter:이} {single} 안타를 뽑아냅니다.",
    },
    singleHard = { "날카로운 타구! {single} 안타입니다!", "{batter}, 제대로 받아쳤습니다. 안타!", "총알 같은 타구가 {pos} 앞으로!" },
    OF_HIT2 = {
        "{gapSide:을} 가릅니다! {batter}의 2루타!", "{pos} 키를 넘깁니다! 2루타!", "{side} 담장을 때리는 2루타!",
    },
    OF_HIT3 = { "{gapSide:을} 완전히 갈랐습니다! 3루까지 갑니다!", "담장까지 굴러갑니다! {batter}, 2루 돌아 3루로!" },
    OF_HR = {
        "큽니다! {side} 담장, 넘어갑니다! {homerun}!", "맞는 순간 직감했습니다! {batter}의 {homerun}!",
        "{pos:은} 바라만 봅니다! {homerun}!", "{batter}, {side} 담장을 훌쩍 넘기는 {homerun}!",
    },
    OF_ISPHR = { "공이 빠진 사이 홈까지! 그라운드 홈런입니다!", "{batter}, 멈추지 않습니다! 그라운드 홈런!" },
    play = { "경기가 이어집니다." },

    runHomerun = { "{batter:이} 그라운드를 돕니다.", "환호 속에 베이스를 도는 {batter}!", "더그아웃이 들썩입니다!" },
    runTagUp = { "3루 주자 {runner}, 태그 업!", "{runner:이} 홈으로 스타트를 끊습니다!" },
    runHomeClose = { "{runner}, 홈으로! 공도 홈으로!", "{runner:이} 홈을 노립니다! 홈 승부!" },
    runThirdClose = { "{runner}, 3루를 노립니다!", "{runner:이} 3루로 뜁니다! 공도 3루로!" },
    runHome = { "{runner:이} 홈을 밟습니다.", "{runner}, 여유 있게 홈으로 들어옵니다." },
    runHomeMany = { "주자들이 차례로 홈을 밟습니다!", "{runner} 홈인! 뒤따르던 주자도 들어옵니다!" },
    safe = { "{base}에서 세이프!", "세이프! {runner}의 발이 빨랐습니다.", "간발의 차로 세이프입니다!" },
    out = { "{base}에서 아웃!", "아웃! 송구가 정확했습니다.", "{runner}, {base}에서 잡히고 맙니다." },
    stolen = { "세이프! {runner}, 도루 성공!", "{runner:이} 2루를 훔칩니다!" },
    caughtStealing = { "아웃! {catcher:이} 도루를 저지합니다!", "{runner}, 2루에서 태그 아웃됩니다." },
    infieldHit = { "세이프! 내야 안타입니다!", "{runner}, 발로 안타를 만들어냅니다!" },

    scoreFirst = { "{team:이} 선취점을 올립니다! {score}.", "먼저 앞서 나가는 쪽은 {team}! {score}." },
    scoreLevel = { "동점! {score}, 승부는 원점입니다!", "{team:이} 기어이 따라잡습니다! {score}!" },
    scoreTurn = { "역전! {team:이} {score:으로} 뒤집습니다!", "경기를 뒤집는 {team}! {score}, 역전입니다!" },
    scoreAhead = { "균형이 깨집니다! {team:이} {score:으로} 앞섭니다.", "{team}, 리드를 잡습니다! {score}." },
    scoreMore = { "{team:이} {score:으로} 달아납니다.", "{runs}점을 보태는 {team}, {score}입니다.", "추가점! 점수는 {score}." },
    scoreTwoOut = { "투아웃 이후의 집중력! {score:이} 됩니다.", "2사 후에 {runs}점을 냅니다. {score}." },
    scoreRout = { "{score}, {team:이} 크게 앞서갑니다.", "{team}의 공격이 멈추지 않습니다. {score}." },
    scoreClose = { "{team}, 한 점 차로 따라붙습니다! {score}.", "{score}, 이제 턱밑까지 쫓아왔습니다!" },
    scoreChase = { "{team:이} {runs}점을 만회합니다. {score}.", "{score}, {team:이} 추격합니다." },
    walkOff = { "끝내기! {team:이} 경기를 끝냅니다!", "경기 끝! {team}의 짜릿한 끝내기입니다!" },
    walkOffHit = { "끝내기 안타! 오늘의 영웅은 {batter}!", "{batter:이} 끝냅니다! 끝내기 안타!" },
    walkOffHomerun = { "끝내기 홈런! {batter:이} 경기를 끝냅니다!", "이보다 극적일 수 없습니다! 끝내기 홈런!" },

    won = { "경기 종료! {winner:이} {final:으로} 승리합니다!", "{final}, 오늘의 승자는 {winner}입니다!" },
    wonShutout = { "{winner}, {final} 영봉승을 거둡니다!", "한 점도 내주지 않은 {winner}의 승리입니다!" },
    lost = { "경기 종료. {viewer:은} 아쉽게 패합니다.", "{final}, {winner}의 승리로 경기가 끝납니다." },
    draw = { "{final}, 끝내 승부를 가리지 못했습니다.", "연장 접전 끝에 {final} 무승부입니다." },
}

-- A particle's forms after a final consonant and after a vowel.
local PARTICLES = { ["이"] = "가", ["을"] = "를", ["은"] = "는", ["과"] = "와", ["으로"] = "로" }
local NO_FINAL, RIEUL, OTHER_FINAL = 0, 8, 1

local POSITIONS = {
    P = "투수", C = "포수", B1 = "1루수", B2 = "2루수", B3 = "3루수", SS = "유격수", LF = "좌익수", CF = "중견수", RF = "우익수",
}
local FIELDS = {
    LF = { side = "왼쪽", single = "좌전", gapSide = "좌중간" },
    CF = { side = "가운데", single = "중전", gapSide = "외야 한가운데" },
    RF = { side = "오른쪽", single = "우전", gapSide = "우중간" },
}
local HOMERUNS = { "솔로 홈런", "투런 홈런", "스리런 홈런", "만루 홈런" }
local OUTS = { [0] = "무사", "1사", "2사" }
local BASES = { "1루", "2루", "3루", "홈" }
local HITS = { HIT = true, ["2B"] = true, ["3B"] = true, HR = true }

-- The final consonant of a word's last syllable. Digits and Latin letters count as they are read aloud.
local function finalOf(word)
    local first, second, third = word:match("([\234-\237])([\128-\191])([\128-\191])$")
    if first then
        local code = (first:byte() - 0xE0) * 4096 + (second:byte() - 0x80) * 64 + third:byte() - 0x80
        return (code - 0xAC00) % 28
    end
    return (word:find("[178lLrR]$") and RIEUL) or (word:find("[036mMnN]$") and OTHER_FINAL) or NO_FINAL
end

local function withParticle(word, particle)
    local final = finalOf(word)
    local open = final == NO_FINAL or (final == RIEUL and particle == "으로")
    return word .. (open and PARTICLES[particle] or particle)
end

-- Without the card's year.
local function nameOf(side, id)
    local player = side.players[id]
    return player and (player.name:gsub("^`%S* ", "")) or "선수"
end

local function occupiedBases(game)
    local bases = {}
    for base = 1, 3 do
        bases[#bases + 1] = game.bases[base] and base
    end
    return bases
end

local function marginOf(game)
    return game.batting.runs - game.fielding.runs
end

local function valuesOf(game)
    local batting, fielding, bases = game.batting, game.fielding, occupiedBases(game)
    return {
        home = game.home.teamName, away = game.away.teamName, viewer = game.viewer.teamName,
        team = batting.teamName, rival = fielding.teamName,
        batter = nameOf(batting, game.batter), pitcher = nameOf(fielding, fielding.pitcher),
        catcher = nameOf(fielding, fielding.positions.C), strikeouts = fielding.strikeouts, pitchNo = game.pitches + 1,
        half = game.inning .. (game.top and "회 초" or "회 말"), halfRuns = game.halfRuns,
        score = batting.runs .. "대 " .. fielding.runs, gap = math.abs(marginOf(game)),
        count = game.balls .. "볼 " .. game.strikes .. "스트라이크", outs = OUTS[game.outs], stranded = #bases,
        bases = (#bases == 0 and "주자 없이") or (#bases == 3 and "만루") or table.concat(bases, ", ") .. "루",
    }
end

local lastSaid = {}

-- Any of the situation's lines but the one that was used last.
local function say(situation, game, extra)
    local lines, values = LINES[situation], valuesOf(game)
    local index = ((lastSaid[situation] or math.random(#lines)) + math.random(math.max(#lines - 1, 1)) - 1) % #lines + 1
    lastSaid[situation] = index
    return (lines[index]:gsub("{(%a+):?([^}]*)}", function(key, particle)
        local word = tostring(extra and extra[key] or values[key] or "")
        return particle == "" and word or withParticle(word, particle)
    end))
end

local function sometimes(condition)
    return condition and math.random() < 0.6
end

Ment = {}

function Ment.opening(game)
    return say("opening", game, {
        homeStarter = nameOf(game.home, game.home.starter), awayStarter = nameOf(game.away, game.away.starter),
    })
end

function Ment.inning(game)
    local margin, last = marginOf(game), game.inning >= 9
    return say((game.inning == 1 and "firstInning")
        or (last and margin < 0 and "inningLastChance")
        or (last and not game.top and "inningToWin")
        or (game.inning == 10 and "inningExtra")
        or (sometimes(game.inning > 3) and (margin < 0 and "inningBehind" or margin > 0 and "inningAhead" or "inningLevel"))
        or "inning", game)
end

function Ment.halfOver(game)
    local clean = game.halfBatters == 3 and not game.halfHadRunner
    game.halfHadRunner = false
    return say((game.halfRuns >= 4 and "halfBig")
        or (game.halfRuns > 0 and "halfScored")
        or ((game.bases[2] or game.bases[3]) and "halfStranded")
        or (clean and "halfClean")
        or "halfScoreless", game)
end

function Ment.batter(game)
    local hits, homered = 0, false
    for _, result in ipairs(game.history) do
        hits, homered = hits + (HITS[result] and 1 or 0), homered or result == "HR"
    end
    local runners = #occupiedBases(game)
    local player = game.batting.players[game.batter]
    game.halfHadRunner = game.halfHadRunner or runners > 0
    return say((game.onTheLine and "batterOnTheLine")
        or (game.inning >= 9 and game.outs == 2 and marginOf(game) < 0 and "batterLastOut")
        or (runners == 3 and "batterLoaded")
        or ((game.bases[2] or game.bases[3]) and "batterChance")
        or (sometimes(homered) and "batterHomered")
        or (sometimes(hits >= 2) and "batterHot")
        or (sometimes(hits == 0 and #game.history >= 3) and "batterCold")
        or (sometimes(#game.history == 0 and player and player.playerType >= SPECIAL) and "batterStar")
        or (game.halfBatters == 1 and "batterLeadOff")
        or "batter", game, { hits = hits })
end

function Ment.keyPlayer(game)
    return say("keyPlayer", game)
end

function Ment.pitcherChange(game)
    local side = game.fielding
    return say((side.pitcher == side.closer and marginOf(game) < 0 and game.inning >= 8 and "changeCloser")
        or ((game.bases[2] or game.bases[3]) and "changeJam")
        or (game.relieved == side.starter and "changeStarter")
        or "change", game, { relieved = nameOf(side, game.relieved) })
end

function Ment.pitch(game, kind)
    return say(kind ~= "foul" and game.balls == 3 and game.strikes == 2 and "fullCount" or kind, game)
end

function Ment.delivery(game)
    return say(game.pitches == 0 and "deliveryFirst" or "delivery", game)
end

function Ment.flight(game, play, flight)
    return say(game.pitches == 0 and "firstPitch" or flight, game, {
        pos = POSITIONS[play.fielder], side = (FIELDS[play.fielder] or FIELDS.CF).side,
    })
end

local function grounderSituation(play)
    local forced, moved = false, false
    for _, move in ipairs(play.moves) do
        forced = forced or (move.from > 0 and move.out)
        moved = moved or (move.from > 0 and not move.out)
    end
    return (forced and "grounderForce") or (moved and "grounderMoves") or (play.deep and "grounderHard") or "IF_GRO"
end

local function playSituation(game, play)
    local action = play.action
    return (play.error and "error")
        or (play.result == "DP" and "doublePlay")
        or (action == "IF_GRO" and grounderSituation(play))
        or (action == "IF_SBUNT" and play.result ~= "HIT" and "buntOut")
        or (action == "OF_FLY" and play.deep and "flyDeep")
        or (action == "OF_HIT1" and play.deep and "singleHard")
        or (action == "SO" and sometimes(game.fielding.strikeouts >= 5) and "strikeoutMany")
        or (action == "SO" and game.pitches == 2 and "strikeoutThree")
        or (action == "SO" and not play.swinging and "strikeoutLooking")
        or (action == "BB" and play.runs > 0 and "walkRun")
        or (action == "BB" and game.strikes == 0 and "walkStraight")
        or (action == "STL-" and "STL")
        or (LINES[action] and action)
        or "play"
end

function Ment.play(game, play)
    local fielding, field = game.fielding, FIELDS[play.fielder] or FIELDS.CF
    return say(playSituation(game, play), game, {
        pos = POSITIONS[play.fielder], fielder = nameOf(fielding, fielding.positions[play.fielder] or fielding.pitcher),
        side = field.side, single = field.single, gapSide = field.gapSide, homerun = HOMERUNS[play.runs],
        runner = nameOf(game.batting, play.moves[1] and play.moves[1].id),
    })
end

-- The move whose call is worth a line of its own: an out before a safe one. Routine throws to a base are not.
local function closeCallOf(play)
    local found
    for _, move in ipairs(play.moves) do
        local routine = play.action == "IF_GRO" or play.action == "SBNT" or (move.from == 0 and move.out)
        if move.close and not routine and (not found or (move.out and not found.out)) then
            found = move
            found.action = play.action
        end
    end
    return found
end

-- A line for the running, when it needs one apart from the play's own, and the close call that it ends in.
function Ment.running(game, play)
    local close = closeCallOf(play)
    local outfield = FIELDS[play.fielder] ~= nil
    local situation = (play.action == "OF_HR" and "runHomerun")
        or (play.action == "OF_FLY" and not play.error and (play.runs > 0 or close and close.to == 4) and "runTagUp")
        or (close and outfield and close.to == 4 and "runHomeClose")
        or (close and outfield and close.from > 0 and "runThirdClose")
        or (play.result ~= "HR" and play.runs > 0 and (play.runs > 1 and "runHomeMany" or "runHome"))
    if not situation then
        return nil, close
    end
    local named = (situation == "runHomeClose" or situation == "runThirdClose") and close
    for _, move in ipairs(play.moves) do
        named = named or (move.to == 4 and move)
    end
    return say(situation, game, { runner = nameOf(game.batting, named and named.id) }), close
end

function Ment.call(game, move)
    return say((move.action == "STL" and "stolen")
        or (move.action == "STL-" and "caughtStealing")
        or (move.out and "out")
        or (move.to == 1 and "infieldHit")
        or "safe", game, { runner = nameOf(game.batting, move.id), base = BASES[move.to] })
end

function Ment.score(game, play)
    local before, after = play.leadBefore, marginOf(game)
    local walkOff = (play.result == "HR" and "walkOffHomerun") or (HITS[play.result] and "walkOffHit") or "walkOff"
    return say((play.walkOff and walkOff)
        or (before == 0 and game.fielding.runs == 0 and "scoreFirst")
        or (after == 0 and "scoreLevel")
        or (before < 0 and after > 0 and "scoreTurn")
        or (before == 0 and "scoreAhead")
        or (after == -1 and "scoreClose")
        or (sometimes(play.outsBefore == 2 and HITS[play.result]) and "scoreTwoOut")
        or (after < 0 and "scoreChase")
        or (after >= 6 and "scoreRout")
        or "scoreMore", game, { runs = play.runs })
end

function Ment.closing(game, winner)
    local high, low = math.max(game.home.runs, game.away.runs), math.min(game.home.runs, game.away.runs)
    return say((not winner and "draw") or (winner ~= game.viewer and "lost") or (low == 0 and "wonShutout") or "won",
        game, { winner = winner and winner.teamName, final = high .. "대 " .. low })
end
