-- Trades: what two to four cards may fetch. The client shows these figures and the server draws by them.
--
--   calculate(players, useAp, useCash)  minOverall, maxOverall, specialProb, monsterProb
--
-- `players` is an array of { cost, playerType }. The two chances are whole percentages and exclude one another.
-- Fewer than two cards are no trade: all four figures are 0.

local MIN_CARDS = 2
local LOWEST_OVERALL, HIGHEST_OVERALL = 40, 95
local MAX_SPECIAL_PROB, MAX_MONSTER_PROB = 60, 30

-- The middle of the overalls that each cost stands for.
local OVERALL_BY_COST = { 45, 55, 65, 75, 85, 95, 100 }

-- The range around the offer's average, by the number of cards.
local RANGE_BY_COUNT = {
    [2] = { below = 7, above = 5 },
    [3] = { below = 4, above = 8 },
    [4] = { below = 1, above = 11 },
}

local AP_BOOST = { min = 2, max = 2, special = 3, monster = 0 }
local CASH_BOOST = { min = 4, max = 5, special = 10, monster = 2 }

-- What one card adds to the chances of a special and of a monster card.
local function chancesOf(player)
    if player.playerType == MONSTER then return 10, 8 end
    if player.playerType == SPECIAL then return 10, 1 end
    if player.playerType == SEASON then return 6, 0 end
    return math.max(player.cost - 2, 0), 0
end

local function clamp(value, low, high)
    return math.max(low, math.min(value, high))
end

function calculate(players, useAp, useCash)
    if #players < MIN_CARDS then return 0, 0, 0, 0 end

    local total, special, monster = 0, 0, 0
    for _, player in ipairs(players) do
        local addSpecial, addMonster = chancesOf(player)
        total = total + OVERALL_BY_COST[clamp(player.cost, 1, #OVERALL_BY_COST)]
        special, monster = special + addSpecial, monster + addMonster
    end

    local average = math.floor(total / #players)
    local range = RANGE_BY_COUNT[#players] or RANGE_BY_COUNT[4]
    local low, high = average - range.below, average + range.above

    local function boost(by)
        low, high = low + by.min, high + by.max
        special, monster = special + by.special, monster + by.monster
    end
    if useAp then boost(AP_BOOST) end
    if useCash then boost(CASH_BOOST) end

    return clamp(low, LOWEST_OVERALL, HIGHEST_OVERALL - 10), clamp(high, LOWEST_OVERALL, HIGHEST_OVERALL),
        math.min(special, MAX_SPECIAL_PROB), math.min(monster, MAX_MONSTER_PROB)
end
