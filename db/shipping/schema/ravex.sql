-- ---- Trip monitoring with Ravex ----
-- The ids Ravex gives the firm's things, each on its own row; an empty one
-- is a thing not sent yet. The load list's trip (ROMANEIO.ID_VIAGEM_MONITORAMENTO)
-- and the order's delivery (PEDIDO.ID_ENTREGA_MONITORAMENTO) are already columns.

-- Columns of the host's table korva_fro.proprietario that shipping reads.
ALTER TABLE korva_fro.proprietario
  ADD COLUMN IF NOT EXISTS descricao           varchar(100),
  ADD COLUMN IF NOT EXISTS cnpj_cpf            varchar(20),
  ADD COLUMN IF NOT EXISTS id_integracao_ravex numeric;
-- Columns of the host's table korva_fin.local_entrega that shipping reads.
ALTER TABLE korva_fin.local_entrega ADD COLUMN IF NOT EXISTS id_integracao_ravex numeric;
-- Columns of the host's table korva_fin.tipo_cliente that shipping reads.
ALTER TABLE korva_fin.tipo_cliente ADD COLUMN IF NOT EXISTS id_integracao_ravex numeric;
-- Columns of the host's table korva_ven.produto that shipping reads.
ALTER TABLE korva_ven.produto ADD COLUMN IF NOT EXISTS id_integracao_ravex numeric;
-- The authorised NF-e and its lines as invoices and items of the trip's deliveries.
-- Not in korva_nfe.nota_fiscal's CREATE TABLE: the view korva_nfe.vw_nfe2, made before, takes its columns by *.
ALTER TABLE korva_nfe.nota_fiscal ADD COLUMN IF NOT EXISTS id_integracao_monitoramento numeric;
-- Not in korva_nfe.item_nota_fiscal's CREATE TABLE: the view korva_nfe.vw_item_nfe2, made before, takes its columns by *.
ALTER TABLE korva_nfe.item_nota_fiscal ADD COLUMN IF NOT EXISTS id_integracao_monitoramento numeric;
