-- The red-packet task panel's script. Its wallet button (setItem "wallet") places the wallet once,
-- shows it, asks the server for the wallet's figures and then for the active red packet, whose
-- reply sets the red-packet bar back to the server's progress after the wallet's ticket figure.
function setItem(what)
    if what ~= "wallet" then return end
    local data = self.uiView:mDataManager()
    data:LoadWalletObj(nil, function()
        -- The figures arrive with the refresh reply; until then the wallet shows no tier.
        data:ShowWalletPanel("{}")
        data:MyHbRefresh()
        data:DealActiveHb()
    end)
end
