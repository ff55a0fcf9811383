-- Decks: a bonus to every rating of the first-team players who share a club, a year, both, or stardom.
-- The client and the server both run this file.
--
-- A deck is (year, teamCode, grade), with nil for no year or no club. `players` is the first team: an array of
-- { playerId, playerType, year, teamCode, name }.
--
--   getStat(year, teamCode, grade)                         the bonus; 0 for a deck that does not exist
--   getDeckInfo(year, teamCode, grade)                     the bonus and the name
--   getDeckCondStr(year, teamCode, grade)                  the condition, in words
--   getAvailablePlayerIds(year, teamCode, grade, players)  who gets the bonus: nobody while the condition is not met
--   getAvailableDecks(players, year, teamCode, grade)      the usable decks, and those still lacking players, as
--                                                          arrays of { year, teamCode, grade, stat, name }

-- The clubs of data/clubs.json, without their towns.
local CLUB_NAMES = {
    kia = "블레이즈", lg = "코메츠", nc = "터틀스", ob = "아울스", sk = "웨이브스",
    nexen = "볼츠", doosan = "울브스", lotte = "앵커스", samsung = "크라운스", sbw = "애로우스",
    pacific = "샤크스", hanwha = "로케츠", hyundai = "피크스", haitai = "폭시스",
}

-- From the lowest to the highest.
local GRADES = { "C", "B", "A", "S" }

-- For each grade, how many players it needs and what it gives them. The harder to collect, the greater the bonus.
local KINDS = {
    club = { needs = { 6, 10, 14, 18 }, gives = { 1, 2, 3, 4 } },
    year = { needs = { 5, 9, 13, 17 }, gives = { 1, 2, 3, 5 } },
    clubYear = { needs = { 4, 8, 12, 16 }, gives = { 2, 3, 5, 7 } },
    stars = { needs = { 4, 8, 12, 16 }, gives = { 1, 2, 3, 4 } },
}

-- A lacking deck is listed as a goal once no more than this many players are missing.
local WITHIN_REACH = 4
local MIN_MEMBERS = 2

local function kindOf(year, teamCode)
    if year then return teamCode and KINDS.clubYear or KINDS.year end
    return teamCode and KINDS.club or KINDS.stars
end

-- The players needed and the bonus; nothing for an unknown grade or club.
local function termsOf(year, teamCode, grade)
    if teamCode and not CLUB_NAMES[teamCode] then return nil end
    local kind = kindOf(year, teamCode)
    for rank, known in ipairs(GRADES) do
        if known == grade then return kind.needs[rank], kind.gives[rank] end
    end
    return nil
end

local function belongs(player, year, teamCode)
    if not year and not teamCode then return player.playerType ~= NORMAL end
    return (not year or player.year == year) and (not teamCode or player.teamCode == teamCode)
end

local function membersOf(year, teamCode, players)
    local ids = {}
    for _, player in ipairs(players) do
        if belongs(player, year, teamCode) then ids[#ids + 1] = player.playerId end
    end
    return ids
end

local function titleOf(year, teamCode)
    local club = teamCode and (CLUB_NAMES[teamCode] or teamCode)
    if year and club then return string.format("%d %s", year, club) end
    if year then return string.format("%d 시즌", year) end
    return club or "올스타"
end

function getStat(year, teamCode, grade)
    local _, bonus = termsOf(year, teamCode, grade)
    return bonus or 0
end

function getDeckInfo(year, teamCode, grade)
    return getStat(year, teamCode, grade), titleOf(year, teamCode) .. " 덱"
end

function getDeckCondStr(year, teamCode, grade)
    local needed = termsOf(year, teamCode, grade)
    if not needed then return "" end
    local who = (year or teamCode) and titleOf(year, teamCode) or "시즌·스페셜·몬스터"
    return string.format("1군에 %s 선수 %d명 이상", who, needed)
end

function getAvailablePlayerIds(year, teamCode, grade, players)
    local needed = termsOf(year, teamCode, grade)
    local ids = membersOf(year, teamCode, players)
    return (needed and #ids >= needed) and ids or {}
end

-- Every year, club and pair of them that occurs in the first team or the current deck, in order of appearance.
local function themesOf(players, currentYear, currentTeamCode)
    local themes, seen = {}, {}
    local function add(year, teamCode)
        local key = tostring(year) .. "/" .. tostring(teamCode)
        if not seen[key] then
            seen[key] = true
            themes[#themes + 1] = { year = year, teamCode = teamCode }
        end
    end
    add(nil, nil)
    add(currentYear, currentTeamCode)
    for _, player in ipairs(players) do
        add(nil, player.teamCode)
        add(player.year, nil)
        add(player.year, player.teamCode)
    end
    return themes
end

-- Of each theme: the best grade reached, the next one when it is within reach, and always the current deck.
function getAvailableDecks(players, currentYear, currentTeamCode, currentGrade)
    local usable, lacking = {}, {}
    for _, theme in ipairs(themesOf(players, currentYear, currentTeamCode)) do
        local year, teamCode = theme.year, theme.teamCode
        local count = #membersOf(year, teamCode, players)
        local reached = 0
        for rank, needed in ipairs(kindOf(year, teamCode).needs) do
            if count >= needed then reached = rank end
        end
        for rank, grade in ipairs(GRADES) do
            local needed = termsOf(year, teamCode, grade)
            local current = year == currentYear and teamCode == currentTeamCode and grade == currentGrade
            local goal = needed and rank == reached + 1 and count >= MIN_MEMBERS and needed - count <= WITHIN_REACH
            if needed and (rank == reached or goal or current) then
                local stat, name = getDeckInfo(year, teamCode, grade)
                table.insert(rank <= reached and usable or lacking,
                    { year = year, teamCode = teamCode, grade = grade, stat = stat, name = name })
            end
        end
    end
    return usable, lacking
end
