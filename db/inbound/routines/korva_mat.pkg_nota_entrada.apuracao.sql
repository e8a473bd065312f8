-- The invoice's items booked in a closed ICMS/IPI and in a closed PIS/COFINS assessment of its company.
CREATE FUNCTION korva_fis.apuracoes_fechadas_nota(p_sequencial_nota numeric, OUT icms bigint, OUT pis_cofins bigint)
LANGUAGE sql STABLE SET search_path = pg_catalog, pg_temp AS $$
  WITH itens AS (
    SELECT i.sequencial_item_entrada item, n.codigo_empresa empresa, n.data_entrada entrada
      FROM korva_mat.nota_entrada n
      JOIN korva_mat.item_entrada i ON i.sequencial_nota_entrada = n.sequencial_nota_entrada
     WHERE n.sequencial_nota_entrada = p_sequencial_nota)
  SELECT (SELECT count(v.id_item_nota) FROM itens t JOIN korva_fis.v_nota_entrada_icms v ON v.id_item_nota = t.item
           WHERE EXISTS (SELECT 1 FROM korva_fis.apuracao_icms a WHERE a.codigo_empresa = t.empresa
                            AND t.entrada BETWEEN a.data_inicial AND a.data_final AND a.data_fechamento IS NOT NULL)),
         (SELECT count(v.id_item_nota) FROM itens t JOIN korva_fis.v_nota_entrada_pis_cofins v ON v.id_item_nota = t.item
           WHERE EXISTS (SELECT 1 FROM korva_fis.apuracao_pis_cofins a WHERE a.codigo_empresa = t.empresa
                            AND t.entrada BETWEEN a.data_inicial AND a.data_final AND a.data_fechamento IS NOT NULL))
$$;

-- A module role reopens a closed inbound invoice only outside closed assessments, with the detail's texts; the
-- owner and the loaders write as they are.
CREATE FUNCTION korva_mat.nota_entrada_apuracao_confere() RETURNS trigger
LANGUAGE plpgsql SET search_path = pg_catalog, pg_temp AS $$
DECLARE
  a record;
BEGIN
  IF OLD.situacao = 'F' AND coalesce(NEW.situacao, '') NOT IN ('F', 'C')
     AND NOT has_column_privilege(current_user, 'korva_mat.nota_entrada', 'autorizacao_baixa_pendente', 'UPDATE') THEN
    a := korva_fis.apuracoes_fechadas_nota(OLD.sequencial_nota_entrada);
    IF a.icms > 0 AND a.pis_cofins > 0 THEN
      RAISE EXCEPTION 'Não é possível reabrir a nota porque as Apurações ICMS/IPI e PIS/COFINS deste período já estão fechadas. Por favor, reabra as apurações para prosseguir com a reabertura da Nota!'
        USING ERRCODE = '42501';
    ELSIF a.icms > 0 THEN
      RAISE EXCEPTION 'Não é possível reabrir a nota porque a Apuração ICMS/IPI deste período já está fechada. Por favor, reabra a apuração para prosseguir com a reabertura da Nota!'
        USING ERRCODE = '42501';
    ELSIF a.pis_cofins > 0 THEN
      RAISE EXCEPTION 'Não é possível reabrir a nota porque a Apuração PIS/COFINS deste período já está fechada. Por favor, reabra a apuração para prosseguir com a reabertura da Nota!'
        USING ERRCODE = '42501';
    END IF;
  END IF;
  RETURN NEW;
END $$;
CREATE TRIGGER nota_entrada_apuracao_confere BEFORE UPDATE OF situacao ON korva_mat.nota_entrada
  FOR EACH ROW EXECUTE FUNCTION korva_mat.nota_entrada_apuracao_confere();
