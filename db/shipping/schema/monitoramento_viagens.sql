-- ---- Trip monitoring (Pathfind, Trafegus, Ravex) ----
-- The company's Trafegus risk plan.
ALTER TABLE korva_ven.parametros
  ADD COLUMN IF NOT EXISTS codigo_pgr_padrao numeric;
-- The planned route and point of interest of an order, given by the route planner.
ALTER TABLE korva_ven.pedido
  ADD COLUMN IF NOT EXISTS rota_monitoramento_id  varchar(100),
  ADD COLUMN IF NOT EXISTS rota_monitoramento_poi varchar(100);
-- The trip's id at Trafegus.
ALTER TABLE korva_ven.romaneio
  ADD COLUMN IF NOT EXISTS id_viagem_trafegus numeric;
-- The vehicle's wheel type, kept by the fleet register.
ALTER TABLE korva_fro.equipamento
  ADD COLUMN IF NOT EXISTS tipo_rodado varchar(2);
-- The driver's id at Trafegus.
ALTER TABLE korva_rh.funcionario
  ADD COLUMN IF NOT EXISTS id_motorista_trafegus numeric;
