-- ---- Trip monitoring with Ravex ----
-- The ids Ravex gives the firm's things, each on its own row; an empty one
-- is a thing not sent yet. The load list's trip (ROMANEIO.ID_VIAGEM_MONITORAMENTO)
-- and the order's delivery (PEDIDO.ID_ENTREGA_MONITORAMENTO) are already columns.

-- The authorised NF-e and its lines as invoices and items of the trip's deliveries.
-- Not in korva_nfe.nota_fiscal's CREATE TABLE: the view korva_nfe.vw_nfe2, made before, takes its columns by *.
ALTER TABLE korva_nfe.nota_fiscal ADD COLUMN IF NOT EXISTS id_integracao_monitoramento numeric;
-- Not in korva_nfe.item_nota_fiscal's CREATE TABLE: the view korva_nfe.vw_item_nfe2, made before, takes its columns by *.
ALTER TABLE korva_nfe.item_nota_fiscal ADD COLUMN IF NOT EXISTS id_integracao_monitoramento numeric;
