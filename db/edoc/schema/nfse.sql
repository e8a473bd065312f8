-- ---- NFS-e: what the RPS texts read ----
-- The service items' withholdings, ISS rate and PIS/COFINS bases.
ALTER TABLE korva_mat.item_nota_servico
  ADD COLUMN IF NOT EXISTS csll               numeric(15,2),
  ADD COLUMN IF NOT EXISTS aliquota_issqn_nfe numeric(7,2),
  ADD COLUMN IF NOT EXISTS base_pis           numeric(15,2),
  ADD COLUMN IF NOT EXISTS aliquota_pis       numeric(7,4),
  ADD COLUMN IF NOT EXISTS base_cofins        numeric(15,2),
  ADD COLUMN IF NOT EXISTS aliquota_cofins    numeric(7,4);
-- The municipal activity of the service an outbound invoice bills.
ALTER TABLE korva_mat.nota_saida
  ADD COLUMN IF NOT EXISTS codigo_atividade_servico varchar(20);
-- The service taker's municipal registration.
ALTER TABLE korva_ven.entidade
  ADD COLUMN IF NOT EXISTS inscricao_municipal varchar(20);
