-- Equipment: what the items in use add to every player of the team. The client and the server both run this file.
--
--   getStats(itemAttrCodes)  a table with all ten ratings; an unknown code adds nothing
--
-- A code is a category and a tier, such as "BAT_2".

local RATINGS = { "contact", "power", "battingEye", "speed", "df", "movement", "control", "oslg", "mt", "stamina" }

-- Each category helps one rating of the fielders and one of the pitchers, so that a full set raises all ten.
local CATEGORIES = {
    UNIFORM = { "contact", "mt" },
    BAT = { "power", "oslg" },
    GLOVE = { "df", "movement" },
    SPIKE = { "speed", "stamina" },
    CAP = { "battingEye", "control" },
}

local BONUS_BY_TIER = { 1, 2, 4, 6, 8 }

function getStats(itemAttrCodes)
    local stats = {}
    for _, rating in ipairs(RATINGS) do stats[rating] = 0 end

    for _, code in ipairs(itemAttrCodes) do
        local category, tier = string.match(code, "^(%u+)_(%d+)$")
        local ratings, bonus = CATEGORIES[category], BONUS_BY_TIER[tonumber(tier or 0)]
        if ratings and bonus then
            for _, rating in ipairs(ratings) do stats[rating] = stats[rating] + bonus end
        end
    end
    return stats
end
