-- The parties of the demo's orders, complete as a save checks them, and the
-- customers of a new order on company 4's list ("&Novo"): DEMO types as agent
-- 10 (Carlos, of the sales team "Equipe Atacado") and may enable an order the
-- registry did not answer for.

-- Every customer's and entity's CEP leads to a city with its IBGE code.
INSERT INTO korva_fin.cidade (codigo_cidade, descricao, uf, codigo_municipio_ibge)
VALUES (5002704, 'CAMPO GRANDE', 'MS', '5002704'), (3550308, 'SAO PAULO', 'SP', '3550308'),
       (3509502, 'CAMPINAS', 'SP', '3509502')
ON CONFLICT DO NOTHING;
UPDATE korva_fin.cidade SET codigo_municipio_ibge = codigo_cidade::text
 WHERE codigo_municipio_ibge IS NULL AND codigo_cidade BETWEEN 1000000 AND 9999999;
UPDATE korva_fin.cliente SET cep = CASE uf WHEN 'SP' THEN '01305-000' ELSE '79002-000' END WHERE cep IS NULL;
UPDATE korva_ven.entidade e SET cep = c.cep FROM korva_fin.cliente c WHERE c.id_entidade = e.id_entidade AND e.cep IS NULL;
INSERT INTO korva_fin.cep (cep, codigo_cidade, logradouro)
SELECT DISTINCT x.cep, CASE WHEN x.uf = 'SP' THEN 3550308 ELSE 5002704 END, 'Centro'
  FROM (SELECT cep, uf FROM korva_fin.cliente UNION SELECT e.cep, c.uf FROM korva_ven.entidade e
          JOIN korva_fin.cliente c ON c.id_entidade = e.id_entidade) x
 WHERE x.cep IS NOT NULL
ON CONFLICT (cep) DO NOTHING;
UPDATE korva_fin.cep p SET codigo_cidade = CASE WHEN p.cep LIKE '0%' OR p.cep LIKE '1%' THEN 3550308 ELSE 5002704 END
 WHERE p.codigo_cidade IS NULL;

-- Each order's customer is its agent's, its category the agent's, its
-- condition allowed to the customer's situation, its table the agent's.
INSERT INTO korva_fin.cliente_representante (codigo_cliente, codigo_representante)
SELECT DISTINCT p.codigo_cliente, p.codigo_representante FROM korva_ven.pedido p
 WHERE p.codigo_cliente IS NOT NULL AND p.codigo_representante IS NOT NULL
   AND NOT EXISTS (SELECT 1 FROM korva_fin.cliente_representante cr WHERE cr.codigo_cliente = p.codigo_cliente
                      AND cr.codigo_representante = p.codigo_representante);
INSERT INTO korva_ven.categoria_pedido_representante (sequencial_categoria_pedido, codigo_representante, "DEFAULT")
SELECT DISTINCT p.sequencial_categoria_pedido, p.codigo_representante, 0 FROM korva_ven.pedido p
  JOIN korva_ven.categoria_pedido c ON c.sequencial_categoria_pedido = p.sequencial_categoria_pedido
 WHERE p.codigo_representante IS NOT NULL
ON CONFLICT DO NOTHING;
UPDATE korva_ven.categoria_pedido_representante SET "DEFAULT" = 1
 WHERE sequencial_categoria_pedido = 1 AND codigo_representante = 10;
UPDATE korva_fin.cliente SET sequencial_situacao_cliente = 901 WHERE sequencial_situacao_cliente IS NULL;
INSERT INTO korva_fin.condicao_situacao (sequencial_situacao_cliente, sequencial_condicao_pagamento)
SELECT DISTINCT c.sequencial_situacao_cliente, p.sequencial_condicao_pagamento
  FROM korva_ven.pedido p JOIN korva_fin.cliente c ON c.codigo_cliente = p.codigo_cliente
 WHERE p.sequencial_condicao_pagamento IS NOT NULL
ON CONFLICT DO NOTHING;
INSERT INTO korva_ven.parcela_condicao (id_parcela_condicao, sequencial_condicao_pagamento, numero_parcela, quantidade_dias)
SELECT 99100 + cp.sequencial_condicao_pagamento, cp.sequencial_condicao_pagamento, 1, 28
  FROM korva_ven.condicao_pagamento cp
 WHERE NOT EXISTS (SELECT 1 FROM korva_ven.parcela_condicao pc
                    WHERE pc.sequencial_condicao_pagamento = cp.sequencial_condicao_pagamento)
ON CONFLICT DO NOTHING;
UPDATE korva_ven.tabela_preco SET tipo_preco = 'UN' WHERE tipo_preco IS NULL OR tipo_preco NOT IN ('CA', 'CO', 'UN');
INSERT INTO korva_ven.tabela_preco_representante (sequencial_tabela_preco, codigo_representante)
SELECT DISTINCT p.sequencial_tabela_preco, p.codigo_representante FROM korva_ven.pedido p
 WHERE p.sequencial_tabela_preco IS NOT NULL AND p.codigo_representante IS NOT NULL
ON CONFLICT DO NOTHING;
-- The team order's agent is of its team.
INSERT INTO korva_ven.equipe_venda_membro (id_equipe_venda, codigo_representante) VALUES (1, 10) ON CONFLICT DO NOTHING;
INSERT INTO korva_fin.regiao_representante (codigo_representante, sequencial_regiao_venda)
VALUES (10, 1), (10, 2) ON CONFLICT DO NOTHING;

-- DEMO is agent 10's entity and may enable an order without the registry.
UPDATE korva_rh.funcionario SET id_entidade = 70100, libera_pedido_sem_sintegra = 1 WHERE username = 'DEMO';
UPDATE korva_fin.representante SET venda_padrao = 'V' WHERE codigo_representante = 10;
UPDATE korva_ven.entidade SET fantasia = 'Carlos' WHERE id_entidade = 70100 AND fantasia IS NULL;

-- New-order customers of agent 10 (entity code = customer code):
--  86101 Mercado Bom Preço: one table, one condition, one species, all
--       proposed and locked; typing it opens the first line.
--  86102 Casa de Carnes Duas Tabelas: two tables, the default proposed.
--  86103 Açougue Sem Região: refused, no sales region.
--  86104 Empório CEP Sem Cidade: refused, its CEP has no city.
INSERT INTO korva_fin.situacao_cliente (id_situacao_cliente, descricao) VALUES (86101, 'Venda à vista') ON CONFLICT DO NOTHING;
INSERT INTO korva_fin.cep (cep, codigo_cidade, logradouro) VALUES ('13010-100', 3509502, 'Rua Barão de Jaguara'),
  ('13999-999', NULL, 'Sem cidade')
ON CONFLICT DO NOTHING;
INSERT INTO korva_ven.entidade (id_entidade, codigo_entidade, nome, fantasia, cpf_cnpj, cidade, uf, cep, ativa)
SELECT 900000 + n, n, r, f, korva.demo_cnpj('3344455' || n::text), 'CAMPINAS', 'SP', cep, 1
  FROM (VALUES (86101, 'Mercado Bom Preço Ltda', 'Mercado Bom Preço', '13010-100'),
               (86102, 'Casa de Carnes Duas Tabelas Ltda', 'Duas Tabelas', '13010-100'),
               (86103, 'Açougue Sem Região Ltda', 'Sem Região', '13010-100'),
               (86104, 'Empório CEP Sem Cidade Ltda', 'CEP Sem Cidade', '13999-999')) v (n, r, f, cep);
INSERT INTO korva_fin.cliente (codigo_cliente, id_entidade, razao_social, nome_fantazia, cidade, uf, cep, cgc,
                               tipo_pessoa, id_situacao_cliente, sequencial_situacao_cliente, sequencial_regiao_venda,
                               bairro)
SELECT e.codigo_entidade, e.id_entidade, e.nome, e.fantasia, e.cidade, e.uf, e.cep, e.cpf_cnpj, 'J',
       CASE WHEN e.codigo_entidade = 86101 THEN 86101 ELSE 901 END,
       CASE WHEN e.codigo_entidade = 86101 THEN 86101 ELSE 901 END,
       CASE WHEN e.codigo_entidade = 86103 THEN NULL ELSE 1 END, 'Centro'
  FROM korva_ven.entidade e WHERE e.id_entidade BETWEEN 986101 AND 986104;
INSERT INTO korva_fin.cliente_representante (codigo_cliente, codigo_representante)
VALUES (86101, 10), (86102, 10), (86103, 10), (86104, 10);
INSERT INTO korva_fin.cliente_tabela_preco (codigo_cliente, sequencial_tabela_preco, padrao)
VALUES (86101, 901, 1), (86102, 901, 0), (86102, 902, 1);
INSERT INTO korva_fin.condicao_situacao (sequencial_situacao_cliente, sequencial_condicao_pagamento, principal)
VALUES (86101, 901, 1) ON CONFLICT DO NOTHING;
INSERT INTO korva_fin.especie_cobranca_cliente (codigo_cliente, id_especie_cobranca, padrao) VALUES (86101, 1, 1);
UPDATE korva_fin.condicao_situacao SET principal = 1 WHERE sequencial_situacao_cliente = 901
   AND sequencial_condicao_pagamento = 901;
