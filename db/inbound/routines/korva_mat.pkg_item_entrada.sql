-- Stock quantity of an inbound item in the material's own unit: the quantity
-- itself when it is already in that unit, 0 when it cannot be converted.
CREATE FUNCTION korva_mat.pkg_conta_corrente_estoque__quantidade_convertida(p_material numeric, p_quantidade numeric,
                                                                            p_unidade varchar)
RETURNS numeric
LANGUAGE sql STABLE AS $$
  SELECT coalesce((SELECT CASE WHEN p_unidade IS NULL OR upper(p_unidade) = upper(m.codigo_unidade_medida)
                               THEN p_quantidade ELSE 0 END
                     FROM korva_mat.material m
                    WHERE m.codigo_material = p_material), 0)
$$;

-- Average unit cost of a material entered by a company up to a moment: its
-- inbound items' unit costs weighted by their quantities (0 without any),
-- read from the running totals of the last entry up to then.
CREATE FUNCTION korva_mat.custo_medio(p_material numeric, p_data timestamp, p_empresa numeric)
RETURNS numeric
LANGUAGE sql STABLE SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
  SELECT coalesce((SELECT round(s.valor / nullif(s.quantidade, 0), 6)
                     FROM korva_mat.custo_medio_saldo s
                    WHERE s.codigo_material = p_material
                      AND s.codigo_empresa = p_empresa
                      AND s.data_entrada <= p_data
                    ORDER BY s.data_entrada DESC
                    LIMIT 1), 0)
$$;

-- Adds an item's quantity and value at its entry moment to the running
-- totals of that moment and every later one. One material of one company at
-- a time, so two entries never read each other's totals half written.
CREATE FUNCTION korva_mat.custo_medio_soma(p_material numeric, p_empresa numeric, p_data timestamp,
                                           p_quantidade numeric, p_valor numeric)
RETURNS void
LANGUAGE plpgsql SET search_path = pg_catalog, pg_temp AS $$
BEGIN
  IF p_material IS NULL OR p_empresa IS NULL OR p_data IS NULL
     OR (coalesce(p_quantidade, 0) = 0 AND coalesce(p_valor, 0) = 0) THEN
    RETURN;
  END IF;
  PERFORM pg_advisory_xact_lock(hashtext(concat('custo_medio:', p_material, ':', p_empresa)));
  INSERT INTO korva_mat.custo_medio_saldo (codigo_material, codigo_empresa, data_entrada, quantidade, valor)
  SELECT p_material, p_empresa, p_data, coalesce(a.quantidade, 0), coalesce(a.valor, 0)
    FROM (SELECT NULL) um
    LEFT JOIN LATERAL (SELECT s.quantidade, s.valor FROM korva_mat.custo_medio_saldo s
                        WHERE s.codigo_material = p_material AND s.codigo_empresa = p_empresa
                          AND s.data_entrada < p_data
                        ORDER BY s.data_entrada DESC LIMIT 1) a ON true
  ON CONFLICT (codigo_material, codigo_empresa, data_entrada) DO NOTHING;
  UPDATE korva_mat.custo_medio_saldo s
     SET quantidade = s.quantidade + p_quantidade, valor = s.valor + coalesce(p_valor, 0)
   WHERE s.codigo_material = p_material AND s.codigo_empresa = p_empresa AND s.data_entrada >= p_data;
END $$;

-- An item's share in its material's totals follows its insertion, change and deletion.
CREATE FUNCTION korva_mat.item_entrada_custo_medio() RETURNS trigger
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
DECLARE
  v_empresa numeric;
  v_data timestamp;
BEGIN
  IF TG_OP IN ('UPDATE', 'DELETE') AND coalesce(OLD.quantidade, 0) > 0 THEN
    SELECT n.codigo_empresa, n.data_entrada INTO v_empresa, v_data
      FROM korva_mat.nota_entrada n WHERE n.sequencial_nota_entrada = OLD.sequencial_nota_entrada;
    PERFORM korva_mat.custo_medio_soma(OLD.codigo_material, v_empresa, v_data, -OLD.quantidade,
                                       -coalesce(OLD.valor_unitario * OLD.quantidade, 0));
  END IF;
  IF TG_OP IN ('INSERT', 'UPDATE') AND coalesce(NEW.quantidade, 0) > 0 THEN
    SELECT n.codigo_empresa, n.data_entrada INTO v_empresa, v_data
      FROM korva_mat.nota_entrada n WHERE n.sequencial_nota_entrada = NEW.sequencial_nota_entrada;
    PERFORM korva_mat.custo_medio_soma(NEW.codigo_material, v_empresa, v_data, NEW.quantidade,
                                       coalesce(NEW.valor_unitario * NEW.quantidade, 0));
  END IF;
  RETURN NULL;
END $$;
CREATE TRIGGER item_entrada_custo_medio
  AFTER INSERT OR DELETE OR UPDATE OF codigo_material, quantidade, valor_unitario, sequencial_nota_entrada
  ON korva_mat.item_entrada FOR EACH ROW EXECUTE FUNCTION korva_mat.item_entrada_custo_medio();

-- An invoice moved to another day or company takes its items' shares along.
CREATE FUNCTION korva_mat.nota_entrada_custo_medio() RETURNS trigger
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
DECLARE
  v_item record;
BEGIN
  IF OLD.codigo_empresa IS NOT DISTINCT FROM NEW.codigo_empresa
     AND OLD.data_entrada IS NOT DISTINCT FROM NEW.data_entrada THEN
    RETURN NULL;
  END IF;
  FOR v_item IN SELECT i.codigo_material, i.quantidade, coalesce(i.valor_unitario * i.quantidade, 0) valor
                  FROM korva_mat.item_entrada i
                 WHERE i.sequencial_nota_entrada = NEW.sequencial_nota_entrada AND i.quantidade > 0 LOOP
    PERFORM korva_mat.custo_medio_soma(v_item.codigo_material, OLD.codigo_empresa, OLD.data_entrada,
                                       -v_item.quantidade, -v_item.valor);
    PERFORM korva_mat.custo_medio_soma(v_item.codigo_material, NEW.codigo_empresa, NEW.data_entrada,
                                       v_item.quantidade, v_item.valor);
  END LOOP;
  RETURN NULL;
END $$;
CREATE TRIGGER nota_entrada_custo_medio AFTER UPDATE OF codigo_empresa, data_entrada ON korva_mat.nota_entrada
  FOR EACH ROW EXECUTE FUNCTION korva_mat.nota_entrada_custo_medio();

-- The automatic ICMS and IPI rows of an invoice (origin "A") from its items,
-- one per tax, taxation kind and CFOP; the caller has removed the old ones.
-- The kind is the item's situation's (taxed when it has none and a rate).
-- Items owing a rate differential add an ICMS "Diferença" row (kind 4) per
-- CFOP and differential, which the invoice's DIFAL titles hang on.
CREATE FUNCTION korva_mat.pkg_tributacao_entrada__gera_tributacao_item(p_sequencial_nota_entrada numeric)
RETURNS void
LANGUAGE sql AS $$
  INSERT INTO korva_mat.tributacao_entrada (id_tributacao_entrada, sequencial_nota_entrada, codigo_tipo_imposto,
                                            codigo_tipo_tributacao, codigo_natureza_operacao, base_calculo, aliquota,
                                            imposto_creditado, diferencial_aliquota, origem)
  SELECT nextval('korva_mat.sq_tributacao_entrada'), p_sequencial_nota_entrada, g.imposto, g.tipo, g.cfop,
         g.base, g.aliquota, g.valor, g.diferencial, 'A'
    FROM (SELECT 1 imposto, coalesce(st.codigo_tipo_tributacao, CASE WHEN coalesce(i.icms, 0) > 0 THEN 1 ELSE 3 END) tipo,
                 i.codigo_natureza_operacao cfop,
                 sum(CASE WHEN coalesce(st.codigo_tipo_tributacao, CASE WHEN coalesce(i.icms, 0) > 0 THEN 1 ELSE 3 END) = 1
                          THEN coalesce(i.base_calculo_icms, 0) ELSE coalesce(i.valor_total, 0) END) base,
                 max(coalesce(i.icms, 0)) aliquota, sum(coalesce(i.valor_icms_nfe, 0)) valor,
                 NULL::numeric diferencial
            FROM korva_mat.item_entrada i
            LEFT JOIN korva_fis.situacao_tributaria st ON st.codigo_situacao_tributaria = i.codigo_situacao_tributaria
           WHERE i.sequencial_nota_entrada = p_sequencial_nota_entrada
           GROUP BY 2, 3
          UNION ALL
          SELECT 2, coalesce(sti.codigo_tipo_tributacao, CASE WHEN coalesce(i.ipi, 0) > 0 THEN 1 ELSE 3 END),
                 i.codigo_natureza_operacao,
                 sum(CASE WHEN coalesce(sti.codigo_tipo_tributacao, CASE WHEN coalesce(i.ipi, 0) > 0 THEN 1 ELSE 3 END) = 1
                          THEN coalesce(i.base_calculo_ipi, 0) ELSE coalesce(i.valor_total, 0) END),
                 max(coalesce(i.ipi, 0)), sum(coalesce(i.valor_ipi_nfe, 0)), NULL
            FROM korva_mat.item_entrada i
            LEFT JOIN korva_fis.situacao_tributaria_ipi sti ON sti.codigo_situacao_ipi = i.situacao_tributaria_ipi
           WHERE i.sequencial_nota_entrada = p_sequencial_nota_entrada
           GROUP BY 2, 3
          UNION ALL
          SELECT 1, 4, i.codigo_natureza_operacao, sum(coalesce(i.base_diferencial_aliquota, 0)),
                 i.diferencial_aliquota, sum(coalesce(i.valor_diferencial_aliquota, 0)), i.diferencial_aliquota
            FROM korva_mat.item_entrada i
           WHERE i.sequencial_nota_entrada = p_sequencial_nota_entrada AND i.diferencial_aliquota > 0
           GROUP BY 3, 5) g
$$;

-- Cost of a material's items on an invoice after its share of the invoice
-- discount (by value, against the products total), with their expenses and
-- freight; the caller divides it by the quantity.
CREATE FUNCTION korva_mat.calcula_valor_unitario(p_sequencial_nota_entrada numeric, p_codigo_material numeric,
                                                 p_desconto_nota numeric, p_total_produtos numeric)
RETURNS numeric
LANGUAGE sql STABLE AS $$
  SELECT coalesce(sum(coalesce(i.valor_total, 0) + coalesce(i.despesas_acessorias, 0) + coalesce(i.valor_frete, 0)
                      - CASE WHEN coalesce(p_total_produtos, 0) = 0 THEN 0
                             ELSE round(coalesce(i.valor_total, 0) * coalesce(p_desconto_nota, 0) / p_total_produtos, 2)
                        END), 0)
    FROM korva_mat.item_entrada i
   WHERE i.sequencial_nota_entrada = p_sequencial_nota_entrada
     AND i.codigo_material = p_codigo_material
$$;

-- An item's cost-object shares follow its new net value: the change of its
-- expense share less the change of its discount share goes to its share of
-- highest id.
CREATE FUNCTION korva_mat.pkg_item_entrada__atualizar_distribuicao_financ(p_sequencial_item_entrada numeric,
                                                                          p_desconto_antigo numeric,
                                                                          p_despesas_antigas numeric,
                                                                          p_desconto_novo numeric,
                                                                          p_despesas_novas numeric)
RETURNS void
LANGUAGE sql AS $$
  UPDATE korva_mat.objeto_custo_item_entrada o
     SET valor = coalesce(o.valor, 0) + (coalesce(p_despesas_novas, 0) - coalesce(p_despesas_antigas, 0))
                                      - (coalesce(p_desconto_novo, 0) - coalesce(p_desconto_antigo, 0))
   WHERE o.id_objeto_custo_item_entrada = (
           SELECT max(x.id_objeto_custo_item_entrada)
             FROM korva_mat.objeto_custo_item_entrada x
             JOIN korva_mat.item_entrada i ON i.sequencial_nota_entrada = x.sequencial_nota_entrada
                                          AND i.codigo_material = x.codigo_material
                                          AND i.codigo_almoxarifado = x.codigo_almoxarifado
            WHERE i.sequencial_item_entrada = p_sequencial_item_entrada)
$$;
