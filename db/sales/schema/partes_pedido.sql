-- The parties of a sales order (customer, agent, category, sales team) and
-- what the order's save checks about them.

-- Which categories an agent, a customer, a company may use; "DEFAULT" marks
-- the one proposed.
CREATE TABLE IF NOT EXISTS korva_ven.categoria_pedido_representante (
  sequencial_categoria_pedido numeric NOT NULL REFERENCES korva_ven.categoria_pedido,
  codigo_representante        numeric NOT NULL,
  "DEFAULT"                   numeric(1) DEFAULT 0,
  PRIMARY KEY (codigo_representante, sequencial_categoria_pedido)
);
CREATE TABLE IF NOT EXISTS korva_ven.categoria_pedido_cliente (
  sequencial_categoria_pedido numeric NOT NULL REFERENCES korva_ven.categoria_pedido,
  codigo_cliente              numeric NOT NULL,
  "DEFAULT"                   numeric(1) DEFAULT 0,
  PRIMARY KEY (codigo_cliente, sequencial_categoria_pedido)
);
CREATE TABLE IF NOT EXISTS korva_ven.categoria_pedido_empresa (
  sequencial_categoria_pedido numeric NOT NULL REFERENCES korva_ven.categoria_pedido,
  codigo_empresa              numeric NOT NULL,
  PRIMARY KEY (sequencial_categoria_pedido, codigo_empresa)
);

CREATE INDEX IF NOT EXISTS equipe_venda_membro_representante ON korva_ven.equipe_venda_membro (codigo_representante);

CREATE INDEX IF NOT EXISTS regiao_representante_regiao ON korva_fin.regiao_representante (sequencial_regiao_venda);

-- Commercial agreements: a discount for the parties that match (an empty
-- party matches any); INCLUIR_REDE 1 extends a head office's to its chain.
CREATE SEQUENCE IF NOT EXISTS korva_ven.sq_condicao_desconto;
CREATE INDEX IF NOT EXISTS condicao_desconto_cliente ON korva_ven.condicao_desconto (codigo_cliente);

CREATE INDEX IF NOT EXISTS cliente_representante_representante
  ON korva_fin.cliente_representante (codigo_representante, codigo_cliente);
CREATE INDEX IF NOT EXISTS cliente_id_entidade ON korva_fin.cliente (id_entidade);
CREATE INDEX IF NOT EXISTS entidade_codigo_entidade ON korva_ven.entidade (codigo_entidade);

-- The customer's block in force is its latest history row.
CREATE INDEX IF NOT EXISTS historico_bloqueio_cliente_ultimo
  ON korva_fin.historico_bloqueio_cliente (codigo_cliente, data DESC, id_historico_bloqueio DESC);

-- One order per reserved number: two saves at once cannot both keep it.
CREATE UNIQUE INDEX IF NOT EXISTS inutilizacao_nfe_reserva_pedido
  ON korva_mat.inutilizacao_nfe (serie, numero_inicial) WHERE sequencial_pedido IS NOT NULL;

-- Entities as the searches list them.
CREATE OR REPLACE VIEW korva_ven.v_entidade AS
  SELECT e.id_entidade, e.codigo_entidade, coalesce(e.fantasia, e.nome) fantasia, e.nome, e.cpf_cnpj, e.ativa
    FROM korva_ven.entidade e;

CREATE OR REPLACE VIEW korva_mat.v_almoxarifado AS
  SELECT codigo_almoxarifado, codigo_empresa, descricao, id_entidade_relacionada
    FROM korva_mat.almoxarifado
   WHERE coalesce(ativo, 1) = 1;

